// Start-up to "Loading completed" in the headless game with every stand-in ready: the cloud
// services available, ids made at once, and the remote document served by the content server on
// loopback. Reported per start: wall time to the end of loading, the engine time the pipeline
// adds after the cloud services' own waits ended (their first fetch), and the longest frame.
// Goal: under 20 ms of engine time beyond the waiters' own waits, no frame over 4 ms.
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/LaunchOptions.h"
#include "core/Loading/Loading/CoreLoader.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"
#include "engine/Io/Http.h"
#include "engine/Io/Settings.h"
#include "engine/desktop/Desktop.h"
#include "framework/Firebase/FirebaseManager.h"
#include "tools/content-server/ContentServer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path TempFolder(const std::string& name) {
    static int run = 0;
    return fs::temp_directory_path() /
           ("quadrix-bench-loading-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(run++));
}

void StartUpToLoadingCompleted(benchmark::State& state) {
    const auto root = TempFolder("server");
    fs::create_directories(root);
    std::ofstream(root / "remote-config.json") << R"({"group_id": "A", "count_hint": "5"})";
    Tools::ContentServer server(root);
    const int port = server.Start(0);
    if (port < 0) {
        state.SkipWithError("the content server could not bind");
        return;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    double worstFrameMs = 0, pipelineMs = 0, wallMs = 0;
    for (auto _ : state) {
        const auto dataDir = TempFolder("data");
        App::LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.assetsDir = fs::path(QUADRIX_SOURCE_DIR) / "content";
        options.settingsFile = fs::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json";
        App::ApplyProcessOptions(options);
        Engine::Settings::SetCurrent(Engine::Settings::Current()
                                         .With("content_server_url", "\"" + base + "/\"")
                                         .With("remote_config_url", "\"" + base + "/remote-config.json\""));

        const auto start = Clock::now();
        auto app = std::make_unique<App::Application>(options, App::SetUpGameScene);
        using CustomPlugins::AdsAndAnalytics::Firebase::Scripts::FirebaseManager;
        using Modules::Core::Loading::Scripts::Loading::CoreLoader;
        double fetchEndedAt = -1;
        while (!CoreLoader::Instance()->IsLoadingCompleted() &&
               Clock::now() - start < std::chrono::seconds(20)) {
            const auto frameStart = Clock::now();
            app->Tick();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            worstFrameMs = std::max(worstFrameMs, ms);
            if (fetchEndedAt < 0 && FirebaseManager::Instance()->IsFetchTried.Value())
                fetchEndedAt = app->Runtime().Time();
            // The manual clock would otherwise run far ahead of the server's real answer.
            if (Engine::Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const bool loaded = CoreLoader::Instance()->IsLoadingCompleted();
        const bool fetched = FirebaseManager::Instance()->IsFetched.Value();
        pipelineMs = (app->Runtime().Time() - fetchEndedAt) * 1000;
        state.PauseTiming();
        app.reset();
        fs::remove_all(dataDir);
        state.ResumeTiming();
        if (!loaded || !fetched) {
            state.SkipWithError("loading did not complete with a fetched remote document");
            break;
        }
    }
    state.counters["wall_ms_to_loaded"] = wallMs;
    state.counters["engine_ms_after_fetch"] = pipelineMs;
    state.counters["worst_frame_ms"] = worstFrameMs;
    server.Stop();
    fs::remove_all(root);
}
BENCHMARK(StartUpToLoadingCompleted)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    Engine::Desktop::InstallTextMeasurer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
