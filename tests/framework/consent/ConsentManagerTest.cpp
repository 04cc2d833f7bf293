/*
 * Runs the consent flow against a ping that never finishes and checks that the state still changes
 * once the time-out has passed. The fixture replaces the data directory, settings, device services
 * and ping factory, which are all global, and the test moves time forward with Advance.
 */
#include "framework/Consent/ConsentManager.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"
#include "framework/Tools/ConnectionChecker.h"
#include "services/Ping/IPing.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using VxCore::ConsentManager;
using VxCore::Tools::ConnectionChecker;

// IsDone stays false, so code waiting on it can leave only through its own time-out.
struct NeverAnsweringPing final : Services::Ping::IPing {
    bool IsDone() override { return false; }
    int Time() const override { return -1; }
};

class ConsentManagerTest : public SceneFixture {
protected:
    void SetUp() override {
        Engine::Files::SetDataDir(_data.Path());
        Engine::Settings::SetCurrent(Engine::Settings::FromText(
            R"({"consent_ping_host": "localhost", "consent_latency": 0, "consent_outcome": "enabled"})",
            "test"));
        Engine::DeviceServices::SetCurrent(
            {nullptr, nullptr, std::make_shared<Engine::ScriptedReachability>()});
        // The host is noted for each ping created, so the size of _hosts is also the number of
        // pings.
        ConnectionChecker::SetPingFactory([this](const std::string& host) {
            _hosts.push_back(host);
            return std::make_unique<NeverAnsweringPing>();
        });
    }
    void TearDown() override {
        // The factory captures this fixture and must not outlive it.
        ConnectionChecker::SetPingFactory({});
        Engine::DeviceServices::Reset();
        Engine::Settings::SetCurrent({});
    }

    TempDir _data;
    std::vector<std::string> _hosts;
};

// A ping that never finishes gives up after its time-out instead of holding consent back for the run.
TEST_F(ConsentManagerTest, APingThatNeverAnswersTimesOutAndTheUpdateStillHappens) {
    ConsentManager::Init();
    EXPECT_EQ(ConsentManager::CurrentState(), ConsentManager::State::Unknown);
    Advance(1 + 10 - 0.1); // the 1 s wait after the ping starts, then its 10 s time-out
    EXPECT_EQ(ConsentManager::CurrentState(), ConsentManager::State::Unknown);
    // 10.9 s plus 0.3 s makes 11.2 s, just past the 11 s at which the ping is given up.
    Advance(0.3);
    EXPECT_EQ(ConsentManager::CurrentState(), ConsentManager::State::Enabled);
    ASSERT_EQ(_hosts.size(), 1u);
    EXPECT_EQ(_hosts[0], "localhost") << "the ping goes to the configured host";
    // Updated once: no further pings.
    Advance(60);
    EXPECT_EQ(_hosts.size(), 1u);
}

} // namespace
