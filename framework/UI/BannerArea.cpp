#include "framework/UI/BannerArea.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/LayoutElement.h"

namespace VxCore::UI {

void BannerArea::SetLayoutElement(Engine::LayoutElement& element) { _layoutElement = &element; }

void BannerArea::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_layoutElement); }

void BannerArea::Awake() {
    if (_layoutElement) _layoutElement->SetPreferredSize(_layoutElement->PreferredWidth(), BannerHeight);
}

} // namespace VxCore::UI
