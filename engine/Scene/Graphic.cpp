/*
 * Stores a graphic's colour and marks the scene changed when it differs.
 */
#include "engine/Scene/Graphic.h"

#include "engine/Scene/Scene.h"

namespace Engine {

void Graphic::SetColor(Engine::Color color) {
    if (_color == color) return;
    _color = color;
    Scene::MarkChanged();
}

} // namespace Engine
