/*
 * Stores a group's opacity and marks the scene changed when the value differs.
 */
#include "engine/Scene/CanvasGroup.h"

#include "engine/Scene/Scene.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    if (_alpha == alpha) return;
    _alpha = alpha;
    Scene::MarkChanged();
}

} // namespace Engine
