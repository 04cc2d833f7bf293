#include "framework/UI/BannerArea.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void BannerArea::SetLayoutElement(Engine::LayoutElement& element) { _layoutElement = &element; }

void BannerArea::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_layoutElement); }

void BannerArea::Awake() {
    if (_layoutElement) _layoutElement->SetPreferredSize(_layoutElement->PreferredWidth(), BannerHeight);
    // Windows placed without a layout group keep the space through the rectangle itself.
    auto& rect = transform();
    rect.SetSizeDelta({rect.SizeDelta().x, BannerHeight});
}

} // namespace VxCore::UI
