/*
 * Stacks children by keeping a running distance from the parent's top; each placed child moves it
 * on by its height plus the spacing.
 */
#include "framework/UI/VerticalStack.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void VerticalStack::Layout() {
    float top = _topPadding;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto* element = child->GetComponent<Engine::LayoutElement>();
            element && element->IgnoreLayout())
            continue;
        auto& rect = child->transform();
        // With anchor and pivot at the top, y is simply minus the distance: padding 10, heights of
        // 40 and spacing 5 give -10, -55 and -100.
        rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
        rect.SetPivot({rect.Pivot().x, 1});
        if (rect.AnchoredPosition().y != -top) rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
        top += rect.Height() + _spacing;
    }
}

} // namespace VxCore::UI
