#pragma once
#include "app/HarnessHooks.h"
#include "app/LaunchOptions.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace App {

class Application;

// Runs a headless script (one command a line) against a whole application on the
// manual clock. Returns the process exit code: 0, or 1 after the first failing command.
class Harness {
public:
    // Builds one run of the application; called again by "relaunch".
    using Launcher = std::function<std::unique_ptr<Application>()>;
    // Hooks for the application just launched.
    using HookBinder = std::function<HarnessHooks(Application&)>;

    Harness(Launcher launcher, HookBinder binder, std::ostream& out, std::ostream& err);
    ~Harness();

    int Run(std::istream& script);
    // One line; false when it failed (the error is printed) or asked to quit.
    bool Execute(const std::string& line);
    bool QuitRequested() const { return _quit; }
    // The dump line as it would be printed.
    std::string Dump() const;

private:
    bool Fail(const std::string& message);
    bool AdvanceCommand(const std::string& arg);
    bool FramesCommand(const std::string& arg);
    bool WaitTransfers(const std::string& arg);
    bool Advance(double seconds);
    bool Frames(long count);
    bool TapObject(Engine::GameObject* object, const std::string& what);
    bool TapName(const std::string& name);
    bool TapIndexed(const std::function<Engine::GameObject*(int)>& lookup, const std::string& arg,
                    const std::string& command);
    bool Online(const std::string& arg);
    bool PressKey(const std::string& name);
    bool Expect(const std::string& rest);
    bool Pref(const std::string& rest);
    bool Events(const std::string& backend);
    bool Upload();
    bool Clock(const std::string& rest);
    bool Ads(const std::string& rest);
    bool AdsFill(const std::string& rest);
    bool AdsLatency(const std::string& rest);
    bool Setting(const std::string& rest);
    bool Notifications(const std::string& rest);
    bool Consent(const std::string& state);
    void Launch();

    Launcher _launcher;
    HookBinder _binder;
    std::ostream& _out;
    std::ostream& _err;
    std::unique_ptr<Application> _app;
    HarnessHooks _hooks;
    bool _quit = false;
    double _targetTime = 0;
    // Set by "online on|off"; none until a script says.
    std::optional<bool> _online;
};

} // namespace App
