#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// How a canvas maps layout units to pixels: the values the density and width scalers
// write, and the reference resolution the safe-area view measures against. The desktop
// renderer fits the logical screen to the window itself, so these are what the layout
// helpers agree on rather than what the renderer reads.
class CanvasScaler final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<CanvasScaler>(*this);
    }

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value; }
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    Engine::Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 value) { _referenceResolution = value; }
    // The canvas is drawn in the world rather than over the screen.
    bool WorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool value) { _worldSpace = value; }

private:
    float _scaleFactor = 1;
    float _referencePixelsPerUnit = 100;
    Engine::Vector2 _referenceResolution{375, 812};
    bool _worldSpace = false;
};

} // namespace VxCore::UI
