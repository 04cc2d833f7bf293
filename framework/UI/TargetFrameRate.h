#pragma once

namespace VxCore::UI {

// The frame rate the application asks of the platform; -1 is the platform's default rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace VxCore::UI
