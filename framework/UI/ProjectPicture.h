#pragma once
#include "engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Image;
} // namespace Engine

namespace VxCore::UI {

enum class ProjectPicture { Logo, Background };

// Shows the configuration's picture on image (taken from object when empty). Without a main
// manager or a picture the image keeps what the template gave it.
void ShowProjectPicture(ProjectPicture picture, Engine::Ref<Engine::Image>& image,
                        const Engine::GameObject& object);

} // namespace VxCore::UI
