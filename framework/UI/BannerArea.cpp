#include "framework/UI/BannerArea.h"

#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void BannerArea::SetLayoutElement(Engine::LayoutElement& element) { _parts.layoutElement = &element; }

void BannerArea::Awake() {
    if (_parts.layoutElement)
        _parts.layoutElement->SetPreferredSize(_parts.layoutElement->PreferredWidth(), BannerHeight);
    // Windows placed without a layout group keep the space through the rectangle itself.
    auto& rect = transform();
    rect.SetSizeDelta({rect.SizeDelta().x, BannerHeight});
}

} // namespace VxCore::UI
