// The game in a real desktop window (needs a display; scripts/desktop-measure runs it under
// Xvfb), played by a script on the system clock: the main menu, then ten levels solved tap by
// tap through the normal tap routing, Next from each win window. Reports the peak resident
// memory of the whole session (goal: under 40 MB) and, on the still main menu, the first game
// window and the first win window once its animations are over, the CPU ticks over 10 s and
// the frames ticked meanwhile (goal: 0 and 0).
#include "engine/desktop/Desktop.h"
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/LaunchOptions.h"
#include "engine/Core/Awaitables.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Selectable.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int Levels = 10;
constexpr double StillSeconds = 10;

// utime + stime of this process, in clock ticks.
long CpuTicks() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// A /proc/self/status figure in MiB (VmHWM: peak resident, VmRSS: resident now).
double StatusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

// Heap bytes in use (small and mapped blocks) and held free by the allocator, in MiB.
double HeapUsedMiB() {
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}
double HeapFreeMiB() { return static_cast<double>(mallinfo2().fordblks) / (1 << 20); }

Engine::GameObject* FindActive(Engine::GameObject& root, const std::string& name) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.Name() == name) return &root;
    for (const auto& child : root.Children())
        if (auto* found = FindActive(*child, name)) return found;
    return nullptr;
}

class Session {
public:
    explicit Session(App::Application& app) : _app(app), _hooks(App::GameHarnessHooks(app)) {}

    Engine::Routine Play(benchmark::State& state) {
        // The win window's animations (gift progress, confetti) take about four seconds.
        const Engine::WaitForRealSeconds settle{2.5}, winSettle{5}, step{0.8}, poll{0.25};
        co_await settle;
        if (TopWindow() != "MainWindow") co_return Fail(state, "the main menu did not open");
        co_await MeasureStill(state, "menu");
        for (int level = 0; level < Levels; ++level) {
            if (!Tap(level == 0 ? "_playButton" : "_nextButton"))
                co_return Fail(state, "no Play or Next button at level " + std::to_string(level));
            co_await settle;
            if (level == 0) co_await MeasureStill(state, "game");
            for (int taps = 0; taps < 200 && !LevelFinished(); ++taps) {
                if (!TapTowardsSolution()) co_return Fail(state, "stuck in level " + std::to_string(level));
                co_await step;
            }
            for (int polls = 0; polls < 40 && TopWindow() != "QuadrixWinWindow"; ++polls)
                co_await poll;
            if (TopWindow() != "QuadrixWinWindow")
                co_return Fail(state, "no win window after level " + std::to_string(level));
            co_await winSettle;
            if (level == 0) co_await MeasureStill(state, "win");
        }
        state.counters["peak_rss_MB"] = StatusMiB("VmHWM");
        state.counters["end_rss_MB"] = StatusMiB("VmRSS");
        state.counters["end_heap_MB"] = HeapUsedMiB();
        state.counters["end_heap_free_MB"] = HeapFreeMiB();
        _done = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    bool Done() const { return _done; }

private:
    Engine::Routine MeasureStill(benchmark::State& state, std::string what) {
        const Engine::WaitForRealSeconds still{StillSeconds};
        const long ticks = CpuTicks();
        const auto frames = _app.Runtime().FrameCount();
        co_await still;
        // The frame that ends the wait is not one of them.
        state.counters[what + "_still_frames"] =
            static_cast<double>(_app.Runtime().FrameCount() - frames - 1);
        state.counters[what + "_still_ticks"] = static_cast<double>(CpuTicks() - ticks);
        state.counters[what + "_rss_MB"] = StatusMiB("VmRSS");
        state.counters[what + "_heap_MB"] = HeapUsedMiB();
        state.counters[what + "_heap_free_MB"] = HeapFreeMiB();
    }

    void Fail(benchmark::State& state, const std::string& why) {
        state.SkipWithError(why.c_str());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

    std::string TopWindow() const {
        const auto open = _hooks.openWindows();
        return open.empty() ? "" : open.back().className;
    }

    bool Tap(const std::string& name) {
        const auto open = _hooks.openWindows();
        if (open.empty() || !open.back().root) return false;
        return TapObject(FindActive(*open.back().root, name));
    }

    static bool TapObject(Engine::GameObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        Engine::Input::Tap(object->transform().ScreenRect().Center());
        return true;
    }

    Json Level() const {
        const auto level = _hooks.levelJson();
        return level ? Json::parse(*level) : Json();
    }

    bool LevelFinished() const {
        const Json level = Level();
        return level.is_null() || level.value("finished", false);
    }

    // One tap of the player who knows the answer: the first letter of the first word left,
    // then that word in the list, then the far end of its line.
    bool TapTowardsSolution() {
        const Json level = Level();
        if (level.is_null()) return false;
        const Json& words = level["words"];
        if (!level["current_word"].is_null()) {
            const Json& word = words.at(level["current_word"].get<std::size_t>());
            return TapObject(_hooks.cellObject(word["cells"].back().get<int>()));
        }
        if (!level["current_letter"].is_null() && !level["offered"].empty())
            return TapObject(_hooks.wordObject(0));
        for (const Json& word : words)
            if (word["state"] != "Finished")
                return TapObject(_hooks.cellObject(word["cells"].front().get<int>()));
        return false;
    }

    App::Application& _app;
    App::HarnessHooks _hooks;
    bool _done = false;
};

void BM_TenLevelSession(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("needs a display: scripts/desktop-measure session");
        return;
    }
    for (auto _ : state) {
        const fs::path dataDir =
            fs::temp_directory_path() / ("quadrix-bench-desktop-" + std::to_string(::getpid()));
        App::LaunchOptions options;
        options.dataDir = dataDir;
        options.assetsDir = fs::path(QUADRIX_SOURCE_DIR) / "content";
        options.settingsFile = fs::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json";
        App::ApplyProcessOptions(options);
        {
            App::Application app(options, App::SetUpGameScene);
            app.Prefs().SetInt("tuf", 1); // the tutorial is behind this player
            Session session(app);
            Engine::StartRoutine(session.Play(state));
            Engine::Desktop::WindowOptions window;
            window.assetsDir = options.assetsDir->string();
            Engine::Desktop::RunWindow(app.Runtime(), app.Scene(), window);
            if (!session.Done() && !state.error_occurred()) state.SkipWithError("the window closed early");
        }
        fs::remove_all(dataDir);
    }
}
BENCHMARK(BM_TenLevelSession)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    Engine::Desktop::InstallTextMeasurer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
