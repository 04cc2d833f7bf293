#include "framework/UI/ProjectPicture.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "framework/MainManager/AAppConfig.h"
#include "framework/MainManager/MainManager.h"

namespace VxCore::UI {

void ShowProjectPicture(ProjectPicture picture, Engine::Ref<Engine::Image>& image,
                        const Engine::GameObject& object) {
    if (!image) image = object.GetComponent<Engine::Image>();
    const MainManager* manager = MainManager::Instance();
    if (!image || !manager || !manager->AppConfig()) return;
    const AAppConfig& config = *manager->AppConfig();
    const auto& sprite = picture == ProjectPicture::Logo ? config.Logo() : config.Background();
    if (sprite) image->SetSprite(sprite);
}

} // namespace VxCore::UI
