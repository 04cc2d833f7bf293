#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class Canvas;
}

namespace VxCore::UI {

class CanvasScaler;

struct DpCanvasScalerParts {
    Engine::Ref<Engine::Canvas> canvas;
};

// Scales a root canvas so that one layout unit is one density-independent pixel (160 dpi).
// Needs an Engine::Canvas and a CanvasScaler on the same object.
class DpCanvasScaler : public Engine::WithParts<Engine::Component, DpCanvasScalerParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DpCanvasScaler>(*this);
    }

    // If a sprite has this 'Pixels Per Unit' setting, then one pixel in the sprite will cover one unit in the
    // UI.
    float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }
    // The DPI to assume if the screen DPI is not known.
    float FallbackScreenDPI() const { return m_FallbackScreenDPI; }
    void SetFallbackScreenDPI(float value) { m_FallbackScreenDPI = value; }
    // The pixels per inch to use for sprites that have a 'Pixels Per Unit' setting that matches the
    // 'Reference Pixels Per Unit' setting.
    float DefaultSpriteDPI() const { return m_DefaultSpriteDPI; }
    void SetDefaultSpriteDPI(float value) { m_DefaultSpriteDPI = value; }
    // The amount of pixels per unit to use for dynamically created bitmaps in the UI, such as Text.
    float DynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float value) { m_DynamicPixelsPerUnit = value; }

protected:
    virtual void Handle();
    virtual void HandleWorldCanvas();
    virtual void HandleConstantPhysicalSize();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr float DpPerInch = 160;
    bool IsRootCanvas() const;
    void SetScaleFactor(float value);
    void SetReferencePixels(float value);

    float m_ReferencePixelsPerUnit = 100;
    float m_FallbackScreenDPI = 96;
    float m_DefaultSpriteDPI = 96;
    float m_DynamicPixelsPerUnit = 1;
    float m_PrevScaleFactor = 1;
    float m_PrevReferencePixelsPerUnit = 100;
};

} // namespace VxCore::UI
