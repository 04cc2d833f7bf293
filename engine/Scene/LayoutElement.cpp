/*
 * Both setters bump the shared layout epoch, even for an unchanged value, so rects cached before
 * the call are recomputed.
 */
#include "engine/Scene/LayoutElement.h"

#include "engine/Scene/RectTransform.h"

namespace Engine {

void LayoutElement::SetPreferredSize(float width, float height) {
    _preferredWidth = width;
    _preferredHeight = height;
    RectTransform::Touch();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    _ignoreLayout = value;
    RectTransform::Touch();
}

} // namespace Engine
