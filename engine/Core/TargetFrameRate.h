#pragma once

namespace Engine {

// The frame rate the application asks of the platform; -1 (the start value) is the
// platform's default rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Engine
