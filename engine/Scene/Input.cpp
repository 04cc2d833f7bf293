/*
 * Passes taps and key presses to the current Scene's queues and reads this frame's keys back from
 * it. With no scene, feeding input logs an error and drops it, while queries answer false and
 * ConsumeBack does nothing.
 */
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

void PressKey(Key key) {
    if (!Scene::HasCurrent()) return Log::Error("Key press with no scene running");
    // KeyPressedThisFrame must use the same cast, as the Scene knows keys only by number.
    Scene::Current().QueueKey(static_cast<unsigned>(key));
}

bool KeyPressedThisFrame(Key key) {
    return Scene::HasCurrent() && Scene::Current().KeyPressedThisFrame(static_cast<unsigned>(key));
}

} // namespace Engine::Input
