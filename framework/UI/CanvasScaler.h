#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// How a canvas maps layout units to pixels: the scale factor it hands to the canvas on the
// same object (the width scaler sets it), and the reference resolution the safe-area view
// measures against.
class CanvasScaler final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<CanvasScaler>(*this);
    }

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value);
    Engine::Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 value) { _referenceResolution = value; }

private:
    float _scaleFactor = 1;
    Engine::Vector2 _referenceResolution{375, 812};
};

} // namespace VxCore::UI
