#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Canvas;
}

namespace VxCore::UI {

class CanvasScaler;

// Scales the canvas with its pixel width, so the reference width always fills it; needs an
// Engine::Canvas and a CanvasScaler on the same object.
class DynamicCanvasScaler final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DynamicCanvasScaler>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::Canvas> _canvas;
    float _referenceWidth = 375;
    float _referenceHeight = 812;
};

} // namespace VxCore::UI
