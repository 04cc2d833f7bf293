/*
 * Builds the advertising stack for the tests next to it and takes it down again. SetUp installs
 * the process-wide parts (log sink, device services, current preferences) and creates the service;
 * Start, called by the test, then wires cache, sender, checker and manager together and
 * initialises them. Between the two a test may change the config, fill, latency or network. Time
 * moves only through frames, 60 to the second. TearDown undoes the process-wide parts, so that
 * none of them points into a destroyed fixture.
 */
#pragma once
#include "core/Ads/Applovin/ApplovinAdManager.h"
#include "core/Ads/Applovin/Models/RoasCacheModel.h"
#include "core/Ads/Applovin/RoasValueSender.h"
#include "core/Ads/State/AdsStateChecker.h"
#include "core/Storage/Storage.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/Scene.h"
#include "services/Ads/AdViews.h"
#include "services/Ads/MediationService.h"
#include "tests/support/ClockFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AdsTest {

using Modules::Core::Platform::Enum::AdType;
using Ostrel::Ads::Applovin::ApplovinAdConfig;
using Ostrel::Ads::Applovin::ApplovinAdManager;
using Services::Ads::AdFormat;
using Services::Ads::FillPattern;
using Services::Ads::MediationService;

// Records what the ad modules send to analytics.
struct RecordingAnalytics final : Ostrel::Core::Ads::IAdsAnalytics {
    struct Event {
        std::string name;
        Ostrel::Core::Ads::AdEventParameters parameters;
        int targets;
    };
    // The last flag is not recorded, so no test can check it through this class.
    void CustomEvent(const std::string& name, const Ostrel::Core::Ads::AdEventParameters& parameters,
                     int targets, bool) override {
        events.push_back({name, parameters, targets});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
    std::vector<Event> events;
};

// The whole advertising stack over the stand-in, on a manual clock with a real preference store.
class AdsFixture : public ClockFixture {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it.
        Engine::Log::SetSink([this](Engine::Log::Level, const std::string& text) { log.push_back(text); });
        Engine::DeviceServices services;
        services.reachability = reachability;
        Engine::DeviceServices::SetCurrent(std::move(services));
        prefs = std::make_unique<Engine::Prefs>(dir / "prefs.db");
        // Only a raw pointer is handed over; the fixture stays the owner and clears it before the
        // store is destroyed.
        Engine::Prefs::SetCurrent(prefs.get());
        config->m_keys.m_maxSdkKey = "key";
        config->m_keys.m_interstitialAdUnitId = {"inter", "inter"};
        config->m_keys.m_rewardedlAdUnitId = {"reward", "reward"};
        config->m_keys.m_bannerAdUnitId = {"banner", "banner"};
        // Cooldowns of 0 let a test show adverts straight away. The order matters, since tests
        // change the "inter" rule by its index 0.
        config->m_cooldownConfigs = {
            std::make_shared<Ostrel::Core::Ads::AdCooldownConfig>("inter", AdType::Inter, 0),
            std::make_shared<Ostrel::Core::Ads::AdCooldownConfig>("reward", AdType::Reward, 0)};
        MediationService::Options options;
        // Without latency the loads are answered within a few frames; a test that needs waiting
        // sets its own value before Start.
        options.latencySeconds = 0;
        service = std::make_unique<MediationService>(options);
    }
    void TearDown() override {
        // The manager works on the service, so it goes first. The current preferences are cleared
        // before the store they point to, and the log sink goes last so that lines logged during
        // the teardown still have somewhere to go.
        manager.reset();
        service.reset();
        Engine::Prefs::SetCurrent(nullptr);
        prefs.reset();
        Engine::DeviceServices::Reset();
        Engine::Log::SetSink(nullptr);
    }

    // Brings the stack up and lets the first loads finish.
    void Start(bool runFrames = true) {
        // Needs the preferences that SetUp made current, because the cache is loaded from storage
        // here.
        cache.SetStorage(std::make_shared<Ostrel::Storage::Storage>());
        cache.Load();
        sender =
            std::make_unique<Ostrel::Ads::Applovin::RoasValueSender>(*config, cache, &analytics, "af-id");
        manager = std::make_unique<ApplovinAdManager>();
        checker.SetAds(*manager);
        manager->Construct(config, *service, *sender, &analytics, checker);
        // Reads the flag at the time of each question and answers at once, so a test can go
        // offline or online midway.
        manager->SetConnectionCheck(
            [this](std::function<void(bool)> answer) { answer(reachability->online); });
        manager->Initialize();
        manager->InitializeSdk();
        // A test that measures the very first loads passes false and runs the frames itself.
        if (runFrames) Frames(3);
    }
    // Whole frames nearest to the given seconds.
    void Advance(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Matches part of a line, anywhere in the log since the fixture was created.
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    // Declared before the store, so the folder is removed only after the store's file has been
    // closed.
    TempDir dir;
    std::unique_ptr<Engine::Prefs> prefs;
    std::shared_ptr<Engine::ScriptedReachability> reachability =
        std::make_shared<Engine::ScriptedReachability>();
    // Not renewed by SetUp. A test that calls TearDown and SetUp itself keeps its config changes,
    // recorded events and log.
    std::shared_ptr<ApplovinAdConfig> config = std::make_shared<ApplovinAdConfig>();
    RecordingAnalytics analytics;
    Ostrel::Ads::Applovin::Models::RoasCacheModel cache;
    std::unique_ptr<Ostrel::Ads::Applovin::RoasValueSender> sender;
    std::unique_ptr<MediationService> service;
    Ostrel::Core::Ads::State::AdsStateChecker checker;
    // Declared after the service, sender, cache and checker, so it is also destroyed before them.
    std::unique_ptr<ApplovinAdManager> manager;
    std::vector<std::string> log;
};

} // namespace AdsTest
