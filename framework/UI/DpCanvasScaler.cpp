/*
 * Works out a scale factor and a sprite reference density on enable and on each update, and hands
 * them to the CanvasScaler beside it. Only a canvas with no other canvas above it is handled:
 * world-space ones take a configured factor, the others one derived from the screen's dpi. The
 * setters remember the last value and pass on changes only.
 */
#include "framework/UI/DpCanvasScaler.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/GameObject.h"
#include "framework/UI/CanvasScaler.h"

namespace VxCore::UI {

void DpCanvasScaler::OnEnable() {
    _parts.canvas = gameObject().GetComponent<Engine::Canvas>();
    Handle();
}

void DpCanvasScaler::Update() { Handle(); }

void DpCanvasScaler::OnDisable() {
    // Back to the starting values. Going through the setters also resets the remembered ones, so
    // the next enable sees its own values as changes.
    SetScaleFactor(1);
    SetReferencePixels(100);
}

bool DpCanvasScaler::IsRootCanvas() const {
    if (!_parts.canvas) return false;
    const Engine::GameObject* parent = gameObject().Parent();
    // The search starts at the parent so that the object's own canvas is not counted.
    return !parent || !parent->GetComponentInParent<Engine::Canvas>();
}

void DpCanvasScaler::Handle() {
    if (!IsRootCanvas()) return;
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->WorldSpace())
        HandleWorldCanvas();
    else
        HandleConstantPhysicalSize();
}

void DpCanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(m_DynamicPixelsPerUnit);
    SetReferencePixels(m_ReferencePixelsPerUnit);
}

void DpCanvasScaler::HandleConstantPhysicalSize() {
    const float reported = Engine::DeviceServices::Current().device->Dpi();
    const float dpi = reported == 0 ? m_FallbackScreenDPI : reported;
    // At 320 dpi the factor is 320 / 160 = 2; a reported 0 takes the fallback, and 96 / 160 gives
    // 0.6.
    SetScaleFactor(dpi / DpPerInch);
    // With the default fields this is 100 * 160 / 96, about 166.7.
    SetReferencePixels(m_ReferencePixelsPerUnit * DpPerInch / m_DefaultSpriteDPI);
}

void DpCanvasScaler::SetScaleFactor(float value) {
    if (value == m_PrevScaleFactor) return;
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>()) scaler->SetScaleFactor(value);
    m_PrevScaleFactor = value;
}

void DpCanvasScaler::SetReferencePixels(float value) {
    if (value == m_PrevReferencePixelsPerUnit) return;
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>()) scaler->SetReferencePixelsPerUnit(value);
    m_PrevReferencePixelsPerUnit = value;
}

} // namespace VxCore::UI
