/*
 * Keeps one pair of sprites for the whole program and puts the requested one on an image.
 * SetProjectPictures replaces both at once but does not touch images set earlier, so it has to run
 * before the components ask.
 */
#include "framework/UI/ProjectPicture.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"

namespace VxCore::UI {
namespace {
struct Pictures {
    std::shared_ptr<const Engine::Sprite> logo;
    std::shared_ptr<const Engine::Sprite> background;
};

Pictures& Current() {
    static Pictures pictures;
    return pictures;
}
} // namespace

void SetProjectPictures(std::shared_ptr<const Engine::Sprite> logo,
                        std::shared_ptr<const Engine::Sprite> background) {
    Current() = {std::move(logo), std::move(background)};
}

void ShowProjectPicture(ProjectPicture picture, Engine::Ref<Engine::Image>& image,
                        const Engine::GameObject& object) {
    // The image found is written back to the caller's reference, so later calls skip the lookup.
    if (!image) image = object.GetComponent<Engine::Image>();
    if (!image) return;
    const auto& sprite = picture == ProjectPicture::Logo ? Current().logo : Current().background;
    if (sprite) image->SetSprite(sprite);
}

} // namespace VxCore::UI
