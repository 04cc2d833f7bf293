// Cold start of the headless game to its first frame, which shows the splash: settings read,
// the application built on a data folder no run has used and one frame ticked (the splash's
// one-second stay is not part of it). Goal: under 100 ms. StartUpAndDraw also draws that
// first frame offscreen at 750 x 1624, as a window or a screenshot would.
// Fonts, files and the level packs are warm after the first iteration; a process start
// additionally pays for loading the program.
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/LaunchOptions.h"
#include "engine/Io/Files.h"
#include "engine/Scene/GameObject.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/OffscreenSurface.h"
#include "engine/desktop/SceneRenderer.h"
#include "framework/Windows/BaseWindow.h"
#include "framework/Windows/WindowManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The command line of `quadrix --headless --data-dir DIR --assets-dir content`.
App::LaunchOptions HeadlessOptions(const fs::path& dataDir) {
    App::LaunchOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.assetsDir = fs::path(QUADRIX_SOURCE_DIR) / "content";
    options.settingsFile = fs::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json";
    return options;
}

fs::path FreshDataDir() {
    static int run = 0;
    return fs::temp_directory_path() /
           ("quadrix-bench-startup-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
}

bool SplashShown() {
    const auto* manager = VxCore::Windows::WindowManager::Instance();
    const auto* splash = manager ? manager->SplashWindow() : nullptr;
    return splash && splash->gameObject().ActiveInHierarchy();
}

void StartUp(benchmark::State& state, bool draw) {
    long long drawnPixels = 0;
    for (auto _ : state) {
        const auto dataDir = FreshDataDir();
        const auto options = HeadlessOptions(dataDir);
        App::ApplyProcessOptions(options);
        auto app = std::make_unique<App::Application>(options, App::SetUpGameScene);
        app->Tick();
        if (draw) {
            Engine::Desktop::OffscreenSurface surface(Engine::Desktop::DefaultWidth,
                                                      Engine::Desktop::DefaultHeight);
            Engine::Desktop::SceneRenderer renderer(Engine::Files::AssetsDir().string());
            for (const auto& region : renderer.Render(app->Scene(), surface.Get(), true))
                drawnPixels += region.Area();
        }
        state.PauseTiming();
        const bool splash = SplashShown();
        app.reset();
        fs::remove_all(dataDir);
        state.ResumeTiming();
        if (!splash) {
            state.SkipWithError("the first frame does not show the splash");
            break;
        }
    }
    if (draw && drawnPixels == 0) state.SkipWithError("the first frame drew nothing");
}

void StartUpToFirstFrame(benchmark::State& state) { StartUp(state, false); }
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

void StartUpAndDraw(benchmark::State& state) { StartUp(state, true); }
BENCHMARK(StartUpAndDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does once before its first run.
    Engine::Desktop::InstallTextMeasurer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
