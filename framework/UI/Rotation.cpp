/*
 * Advances the angle by speed times frame time, so the frame rate does not change the turning
 * speed.
 */
#include "framework/UI/Rotation.h"

#include "engine/Core/Runtime.h"
#include "engine/Scene/RectTransform.h"

namespace VxCore::UI {

void Rotation::Update() {
    transform().SetRotation(transform().Rotation() + static_cast<float>(Engine::Time::Delta()) * _speed);
}

} // namespace VxCore::UI
