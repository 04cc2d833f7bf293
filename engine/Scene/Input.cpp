#include "engine/Scene/Input.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace Engine::Input {

void Tap(Vector2 screenPoint) {
    if (!Scene::HasCurrent()) return Log::Error("Tap with no scene running");
    Scene::Current().QueueTap(screenPoint);
}

void PressBack() {
    if (!Scene::HasCurrent()) return Log::Error("Back key with no scene running");
    Scene::Current().QueueBack();
}

bool BackPressedThisFrame() { return Scene::HasCurrent() && Scene::Current().BackPressedThisFrame(); }

void ConsumeBack() {
    if (Scene::HasCurrent()) Scene::Current().ConsumeBack();
}

} // namespace Engine::Input
