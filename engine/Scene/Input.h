#pragma once
#include "engine/Core/Math.h"

namespace Engine::Input {

// Keyboard keys the game gives a meaning to (a desktop player's shortcuts).
enum class Key : unsigned { Left, Right, Up, Down, H };

// A tap at a screen point (origin top-left, logical units), delivered at the next frame's
// Input stage to whatever is front-most under it.
void Tap(Vector2 screenPoint);
// The device back key: BackPressedThisFrame() is true during the next frame only.
void PressBack();
bool BackPressedThisFrame();
// Takes this frame's back key for the caller (something drawn above the whole scene); call it from
// an Input-stage hook added after the scene's, so nothing later in the frame sees the key.
void ConsumeBack();
// A key press: KeyPressedThisFrame(key) is true during the next frame only.
void PressKey(Key key);
bool KeyPressedThisFrame(Key key);

} // namespace Engine::Input
