#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class Image;
}

namespace VxCore::UI {

struct ColorizedBackgroundParts {
    Engine::Ref<Engine::Image> image;
};

// Paints its image in the developer background colour (AppData::DevBackgroundColor) each time
// it is enabled, and hides the image while that colour is transparent black. Outside development
// builds the object removes itself at the end of the frame it is created in, so the colour never
// stays on screen.
class ColorizedBackground final : public Engine::WithParts<Engine::Component, ColorizedBackgroundParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ColorizedBackground>(*this);
    }

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace VxCore::UI
