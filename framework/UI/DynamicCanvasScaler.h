#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class Canvas;
}

namespace VxCore::UI {

class CanvasScaler;

struct DynamicCanvasScalerParts {
    Engine::Ref<CanvasScaler> canvasScaler;
    Engine::Ref<Engine::Canvas> canvas;
};

// Scales the canvas with its pixel width, so the reference width always fills it; needs an
// Engine::Canvas and a CanvasScaler on the same object.
class DynamicCanvasScaler final : public Engine::WithParts<Engine::Component, DynamicCanvasScalerParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DynamicCanvasScaler>(*this);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float _referenceWidth = 375;
    float _referenceHeight = 812;
};

} // namespace VxCore::UI
