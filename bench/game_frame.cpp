// Frames of the game window at 750 x 1624 as the desktop window produces them: one tick of
// the whole headless game, then the changed regions drawn by the window's renderer into an
// offscreen surface. FillFrame covers every frame from the tap that completes a word until
// the word is finished (its letters fly into the grid); goal under 4 ms; slowest_ms is the
// slowest single frame seen. IdleFrame is the game window with nothing moving: it must draw
// nothing. OverlayFrame is a frame with the rewarded advert's overlay over the game window and
// its countdown running (the progress bar moves every frame); goal under 2 ms.
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/Harness.h"
#include "app/LaunchOptions.h"
#include "engine/Io/Files.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/OffscreenSurface.h"
#include "engine/desktop/SceneRenderer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Desktop::PixelRect;

// The whole game on a data folder of its own, steered by harness commands.
class HeadlessGame {
public:
    HeadlessGame() : _dataDir(FreshDataDir()) {
        App::LaunchOptions options;
        options.headless = true;
        options.dataDir = _dataDir;
        options.assetsDir = fs::path(QUADRIX_SOURCE_DIR) / "content";
        options.settingsFile = fs::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json";
        App::ApplyProcessOptions(options);
        _harness = std::make_unique<App::Harness>(
            [this, options] {
                auto app = std::make_unique<App::Application>(options, App::SetUpGameScene);
                _app = app.get();
                return app;
            },
            App::GameHarnessHooks, _out, _err);
    }
    ~HeadlessGame() {
        _harness.reset();
        fs::remove_all(_dataDir);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // False with the failing line in error.
    bool Run(const std::vector<std::string>& lines, std::string& error) {
        for (const auto& line : lines) {
            if (_harness->Execute(line)) continue;
            error = line + ": " + _err.str();
            return false;
        }
        return true;
    }
    // An "expect" line that holds, without reporting one that does not.
    bool Holds(const std::string& expectation) {
        const bool holds = _harness->Execute("expect " + expectation);
        _err.str({});
        return holds;
    }
    App::Application& App() const { return *_app; }

private:
    static fs::path FreshDataDir() {
        static int run = 0;
        return fs::temp_directory_path() /
               ("quadrix-bench-frame-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
    }

    fs::path _dataDir;
    std::ostringstream _out, _err;
    // The run the harness has launched last; the harness owns it.
    App::Application* _app = nullptr;
    std::unique_ptr<App::Harness> _harness;
};

// Draws frames of a game the way the desktop window does.
class WindowFrames {
public:
    WindowFrames()
        : _renderer(Engine::Files::AssetsDir().string()),
          _surface(Engine::Desktop::DefaultWidth, Engine::Desktop::DefaultHeight) {}

    void DrawAll(const App::Application& app) { _renderer.Render(app.Scene(), _surface.Get(), true); }
    std::vector<PixelRect> TickAndDraw(App::Application& app) {
        app.Tick();
        return _renderer.Render(app.Scene(), _surface.Get());
    }
    bool IsCurrent() const { return _renderer.IsCurrent(_surface.Width(), _surface.Height()); }

private:
    Engine::Desktop::SceneRenderer _renderer;
    Engine::Desktop::OffscreenSurface _surface;
};

// The ordinary game window (tutorial done) on a level, a second after Play.
std::vector<std::string> OpenLevel(int index) {
    std::vector<std::string> lines{"pref tuf 1"};
    if (index > 0) lines.push_back("pref lli \"{\\\"en\\\":" + std::to_string(index) + "}\"");
    for (const char* line : {"relaunch", "advance 2.1", "tap _playButton", "advance 1"})
        lines.emplace_back(line);
    return lines;
}

struct Fill {
    int level;
    // A cell of the word selected on opening, other than its first: tapping it fills the word.
    int cell;
    int word;
};

// Level 0 is the 4 x 4 grid the game starts with (MISS); level 200 a 9 x 9 one (MISREADS).
constexpr Fill Fills[] = {{0, 5, 0}, {200, 9, 0}};

// Times the frames of a scene that `script` sets up, played again on a fresh game whenever `over`
// holds; `check` vets each new game (empty: fine, else the reason). Counts the plays as `plays`.
void TimeReplayedFrames(benchmark::State& state, const std::vector<std::string>& script,
                        const std::function<std::string(HeadlessGame&)>& check, const std::string& over,
                        const char* plays) {
    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<WindowFrames> frames;
    long long regions = 0, pixels = 0, played = 0;
    std::string error;
    // A new game for every play, set up with the timer paused.
    const auto start = [&] {
        game.reset();
        game = std::make_unique<HeadlessGame>();
        frames = std::make_unique<WindowFrames>();
        if (!game->Run(script, error)) return false;
        error = check(*game);
        if (!error.empty()) return false;
        frames->DrawAll(game->App());
        ++played;
        return true;
    };
    if (!start()) return state.SkipWithError(error.c_str());
    double slowest = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const auto drawn = frames->TickAndDraw(game->App());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
        state.PauseTiming();
        slowest = std::max(slowest, took.count());
        regions += static_cast<long long>(drawn.size());
        for (const auto& region : drawn)
            pixels += region.Area();
        const bool restart = game->Holds(over) && !start();
        state.ResumeTiming();
        if (restart) return state.SkipWithError(error.c_str());
    }
    state.counters["regions"] =
        benchmark::Counter(static_cast<double>(regions), benchmark::Counter::kAvgIterations);
    state.counters["px_drawn"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
    state.counters[plays] = static_cast<double>(played);
    state.counters["slowest_ms"] = slowest;
}

void FillFrame(benchmark::State& state) {
    const Fill fill = Fills[state.range(0)];
    auto script = OpenLevel(fill.level);
    script.push_back("tap-cell " + std::to_string(fill.cell));
    const std::string finished = "/level/words/" + std::to_string(fill.word) + "/state \"Finished\"";
    TimeReplayedFrames(
        state, script,
        [&](HeadlessGame& game) {
            return game.Holds(finished) ? std::string("the word was finished before its animation")
                                        : std::string();
        },
        finished, "fills");
    state.SetLabel("level " + std::to_string(fill.level));
}
BENCHMARK(FillFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    HeadlessGame game;
    std::string error;
    auto script = OpenLevel(0);
    script.push_back("advance 5");
    if (!game.Run(script, error)) return state.SkipWithError(error.c_str());
    WindowFrames frames;
    frames.DrawAll(game.App());
    std::size_t regions = 0;
    for (auto _ : state)
        regions += frames.TickAndDraw(game.App()).size();
    if (regions > 0 || !frames.IsCurrent())
        state.SkipWithError(("an idle frame drew " + std::to_string(regions) + " regions").c_str());
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void OverlayFrame(benchmark::State& state) {
    auto script = OpenLevel(0);
    for (const char* line : {"pref hs 0", "advance 1", "tap _hintsView/_content", "frames 2"})
        script.emplace_back(line);
    TimeReplayedFrames(
        state, script,
        [](HeadlessGame& game) {
            return game.Holds("/ads/overlay \"rewarded\"") ? std::string()
                                                           : std::string("no advert on screen");
        },
        "/ads/countdown 0.0", "adverts");
}
BENCHMARK(OverlayFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does once before its first run.
    Engine::Desktop::InstallTextMeasurer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
