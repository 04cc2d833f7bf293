// Analytics into the outbox. Goals: one game event with its default parameters logged in the frame
// under 5 µs (the SQLite work waits for the frame's flush); the flush of 100 events under 2 ms.
#include "core/Analytics/AdsAnalytics.h"
#include "core/Analytics/Backends/AmplitudeAnalyticsManager.h"
#include "core/Analytics/Backends/ByteBrewAnalyticsManager.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "framework/Analytics/VxAnalyticsManager.h"
#include "services/Analytics/AmplitudeClient.h"
#include "services/Analytics/AnalyticsOutbox.h"
#include "services/Analytics/ByteBrewClient.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

using namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts;
using ByteBrewBackend =
    CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts::ByteBrewAnalyticsManager;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A store, the outbox in it, the hub and the two back-ends of the game events (in-house, ByteBrew).
struct Rig {
    Rig() {
        Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {}, false);
        dir = (std::filesystem::temp_directory_path() / "quadrix-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        prefs = std::make_unique<Engine::Prefs>(std::filesystem::path(dir) / "prefs.db");
        Engine::Prefs::SetCurrent(prefs.get());
        prefs->SetString("clid", "en_0042");
        outbox->Attach(*prefs);
        auto inhouse = std::make_shared<Services::Analytics::AmplitudeClient>(outbox);
        auto bytebrew = std::make_shared<Services::Analytics::ByteBrewClient>(outbox);
        auto& root = Engine::GameObject::Create("Analytics");
        root.AddChild("i").AddComponent<AmplitudeAnalyticsManager>(hub, nullptr, inhouse);
        root.AddChild("b").AddComponent<ByteBrewBackend>(hub, nullptr, bytebrew);
        hub->CloseRegistration();
        VxCore::Analytics::VxAnalyticsManager::SetAnalytics(hub);
        sender = &root.AddComponent<VxCore::Analytics::VxAnalyticsManager>();
        prefs->Flush();
    }
    ~Rig() {
        VxCore::Analytics::VxAnalyticsManager::SetAnalytics(nullptr);
        outbox->Detach();
        Engine::Prefs::SetCurrent(nullptr);
        prefs.reset();
        std::filesystem::remove_all(dir);
        Engine::Log::ResetSink();
    }

    std::string dir;
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
    std::unique_ptr<Engine::Prefs> prefs;
    std::shared_ptr<Services::Analytics::AnalyticsOutbox> outbox =
        std::make_shared<Services::Analytics::AnalyticsOutbox>();
    std::shared_ptr<AdsAnalytics> hub = std::make_shared<AdsAnalytics>();
    VxCore::Analytics::VxAnalyticsManager* sender = nullptr;

    // What a working uploader does: the in-house rows get delivered.
    void Deliver() {
        std::vector<std::int64_t> ids;
        for (const auto& row : outbox->StoredPending("inhouse", 1000))
            ids.push_back(row.id);
        outbox->MarkSent(ids);
    }
};

// Frames of 100 events each: the events are timed (on the thread's CPU clock, so other processes on a
// shared machine do not count), the frame's flush and the uploader's work are not; the figure is per
// event.
void LogOneGameEventInFrame(benchmark::State& state) {
    Rig rig;
    const VxCore::Analytics::AnalyticsParameters pars{{"attempts_count", 1}};
    constexpr int PerFrame = 100;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        for (int i = 0; i < PerFrame; ++i)
            rig.sender->SendGameStart(pars, "game_start_level");
        state.SetIterationTime((ThreadSeconds() - start) / PerFrame);
        rig.prefs->Flush();
        rig.Deliver();
    }
    state.SetLabel("per event, to 2 back-ends (2 rows)");
}

void FlushHundredEvents(benchmark::State& state) {
    Rig rig;
    const VxCore::Analytics::AnalyticsParameters pars{{"attempts_count", 1}};
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 50; ++i) // 100 rows
            rig.sender->SendGameStart(pars, "game_start_level");
        state.ResumeTiming();
        rig.prefs->Flush();
    }
    state.SetLabel("100 rows");
}

} // namespace

BENCHMARK(LogOneGameEventInFrame)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlushHundredEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
