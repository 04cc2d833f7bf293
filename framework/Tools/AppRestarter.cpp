/*
 * Runs the restart steps stored by SetRestart, or logs an error when none are stored; a later
 * SetRestart replaces the earlier steps.
 */
#include "framework/Tools/AppRestarter.h"

#include "engine/Core/Log.h"

namespace VxCore::Tools {
namespace {
std::function<void()>& Restart() {
    static std::function<void()> restart;
    return restart;
}
} // namespace

void AppRestarter::RestartApp() {
    if (Restart())
        Restart()();
    else
        Engine::Log::Error("restart: there is no main manager to show the first screen");
}

void AppRestarter::SetRestart(std::function<void()> restart) { Restart() = std::move(restart); }

} // namespace VxCore::Tools
