/*
 * Checks when the connection checker pings, and when it reports the device as online, in simulated
 * time. The fixture swaps in a scripted network state and a ping factory that records the time and
 * host of each ping, so a test sets the answer, advances the clock and reads the record. The last
 * two tests use the real ping instead and wait in real time.
 */
#include "framework/Tools/ConnectionChecker.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Device/ScriptedReachability.h"
#include "engine/Scene/GameObject.h"
#include "services/Ping/Ping.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using VxCore::Tools::ConnectionChecker;

// A ping whose answer the test decides.
struct ScriptedPing final : Services::Ping::IPing {
    explicit ScriptedPing(const int* answer) : answer(answer) {}
    // Zero counts as done here, so the checker itself has to turn down a round trip of 0 ms.
    bool IsDone() override { return *answer >= 0; }
    int Time() const override { return *answer; }
    // Points at the fixture's field, so changing the answer there also reaches a ping already in
    // flight.
    const int* answer;
};

class ConnectionCheckerTest : public SceneFixture {
protected:
    void SetUp() override {
        Engine::DeviceServices::SetCurrent({nullptr, nullptr, _reachability});
        ConnectionChecker::Reset();
        ConnectionChecker::SetPingFactory([this](const std::string& host) {
            _pings.push_back({Engine::Time::Now(), host});
            return std::make_unique<ScriptedPing>(&_answer);
        });
    }
    void TearDown() override {
        // The factory captures the fixture, so it must be taken out of the checker's shared state
        // before the fixture is destroyed.
        ConnectionChecker::SetPingFactory({});
        ConnectionChecker::Reset();
        Engine::DeviceServices::Reset();
    }
    void Start() { Engine::GameObject::Create("ConnectionChecker").AddComponent<ConnectionChecker>(); }

    std::shared_ptr<Engine::ScriptedReachability> _reachability =
        std::make_shared<Engine::ScriptedReachability>();
    struct Started {
        double time;
        std::string host;
    };
    std::vector<Started> _pings;
    int _answer = 12; // ms; -1 never answers
};

TEST_F(ConnectionCheckerTest, AnsweredPingMakesItOnlineWhileTheNetworkIsThere) {
    Start();
    Advance(0.2);
    EXPECT_TRUE(ConnectionChecker::IsOnline());
    ASSERT_EQ(_pings.size(), 1u);
    EXPECT_EQ(_pings[0].host, "127.0.0.1");
    // No time passes before the next check, so the network state has to be asked on the spot and
    // not remembered from the last ping.
    _reachability->online = false;
    EXPECT_FALSE(ConnectionChecker::IsOnline());
}

TEST_F(ConnectionCheckerTest, WithoutNetworkAtStartTheFirstPingComesFiveSecondsAfterItAppears) {
    _reachability->online = false;
    Start();
    Advance(3);
    EXPECT_TRUE(_pings.empty());
    EXPECT_FALSE(ConnectionChecker::IsOnline());
    _reachability->online = true;
    const double on = runtime.Time();
    Advance(7);
    ASSERT_EQ(_pings.size(), 1u);
    // Noticed within a second, then five more.
    EXPECT_GE(_pings[0].time - on, 5.0);
    EXPECT_LE(_pings[0].time - on, 6.0 + 1e-9);
}

TEST_F(ConnectionCheckerTest, PingThatNeverAnswersCountsAsOfflineAfterTenSeconds) {
    _answer = -1;
    Start();
    Advance(10.5);
    EXPECT_FALSE(ConnectionChecker::IsOnline());
    // The first ping would now report an answer, but it has already timed out and must not bring
    // the checker back online.
    _answer = 5;
    Advance(29);
    EXPECT_EQ(_pings.size(), 1u);
    EXPECT_FALSE(ConnectionChecker::IsOnline());
    // Half a minute after the time-out the next ping goes out, and it answers.
    Advance(1);
    EXPECT_EQ(_pings.size(), 2u);
    EXPECT_TRUE(ConnectionChecker::IsOnline());
}

TEST_F(ConnectionCheckerTest, ZeroRoundTripIsNotAnAnswer) {
    _answer = 0;
    Start();
    Advance(1);
    EXPECT_FALSE(ConnectionChecker::IsOnline());
}

TEST_F(ConnectionCheckerTest, PingsEveryHalfMinute) {
    Start();
    // Pings go out at about 0, 30.05, 60.1 and 90.15 seconds, which makes four; a fifth would come
    // after 120.
    Advance(95);
    ASSERT_EQ(_pings.size(), 4u);
    for (std::size_t i = 1; i < _pings.size(); ++i)
        EXPECT_NEAR(_pings[i].time - _pings[i - 1].time, 30.05, 0.02);
}

TEST(Ping, LoopbackAnswersWithAPositiveRoundTrip) {
    Services::Ping::Ping ping("127.0.0.1");
    // Gives the loopback answer about two seconds before the test fails.
    for (int i = 0; i < 2000 && !ping.IsDone(); ++i)
        usleep(1000);
    ASSERT_TRUE(ping.IsDone());
    EXPECT_GT(ping.Time(), 0);
    EXPECT_NE(ping.UsedMethod(), Services::Ping::Ping::Method::None);
}

TEST(Ping, NamesAreNotResolvedAndFailAtOnce) {
    Services::Ping::Ping ping("example.invalid");
    EXPECT_TRUE(ping.IsDone());
    EXPECT_EQ(ping.Time(), -1);
}

} // namespace
