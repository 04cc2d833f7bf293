/*
 * Applies the fixed height in Awake to the rectangle and, if one is bound, to the layout element,
 * whose preferred width is kept.
 */
#include "framework/UI/UiHeader.h"

#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void UiHeader::SetLayoutElement(Engine::LayoutElement& element) { _parts.layoutElement = &element; }

void UiHeader::Awake() {
    transform().SetSizeDelta({0, _headerHeight});
    if (_parts.layoutElement)
        _parts.layoutElement->SetPreferredSize(_parts.layoutElement->PreferredWidth(), _headerHeight);
}

} // namespace VxCore::UI
