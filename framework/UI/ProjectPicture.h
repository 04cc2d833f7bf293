#pragma once
#include "engine/Core/Ref.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
struct Sprite;
} // namespace Engine

namespace VxCore::UI {

enum class ProjectPicture { Logo, Background };

// The configuration's pictures, handed in by the main manager when it starts.
void SetProjectPictures(std::shared_ptr<const Engine::Sprite> logo,
                        std::shared_ptr<const Engine::Sprite> background);

// Shows the configuration's picture on image (taken from object when empty). Before the pictures
// are handed in, or without one, the image keeps what the template gave it.
void ShowProjectPicture(ProjectPicture picture, Engine::Ref<Engine::Image>& image,
                        const Engine::GameObject& object);

} // namespace VxCore::UI
