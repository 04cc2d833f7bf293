#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace VxCore::UI {

class CanvasScaler;

struct DynamicCanvasScalerParts {
    Engine::Ref<CanvasScaler> canvasScaler;
};

// Scales the canvas with the screen's width, so the reference width always fills it.
class DynamicCanvasScaler final : public Engine::WithParts<Engine::Component, DynamicCanvasScalerParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DynamicCanvasScaler>(*this);
    }

    void SetReferenceSize(float width, float height);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float _referenceWidth = 375;
    float _referenceHeight = 812;
};

} // namespace VxCore::UI
