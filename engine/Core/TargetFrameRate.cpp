/*
 * Holds one process-wide frame rate setting that is stored and returned unchanged.
 */
#include "engine/Core/TargetFrameRate.h"

namespace Engine {
namespace {
int g_targetFrameRate = -1;
}

int TargetFrameRate() { return g_targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }

} // namespace Engine
