#include "framework/UI/UiHeader.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void UiHeader::SetLayoutElement(Engine::LayoutElement& element) { _layoutElement = &element; }

void UiHeader::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_layoutElement); }

void UiHeader::Awake() {
    transform().SetSizeDelta({0, _headerHeight});
    if (_layoutElement) _layoutElement->SetPreferredSize(_layoutElement->PreferredWidth(), _headerHeight);
}

} // namespace VxCore::UI
