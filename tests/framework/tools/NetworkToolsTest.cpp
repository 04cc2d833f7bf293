/*
 * Checks the asynchronous network and waiting helpers against a real server on the loopback
 * address. Their work advances only while the runtime ticks, so the tests tick until a result is
 * there.
 */
#include "framework/Tools/NetworkExtension.h"
#include "framework/Tools/TaskHelper.h"

#include "engine/Core/Runtime.h"
#include "tests/engine/io/LoopbackServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Ostrel::Core::Utils::NetworkExtension;

class NetworkToolsTest : public ::testing::Test {
protected:
    template <typename Done> void TickUntil(Done done) {
        // Gives up after 5000 rounds of at least a millisecond, so work that does not finish fails
        // the check after the call instead of hanging.
        for (int i = 0; i < 5000 && !done(); ++i) {
            _runtime.Tick();
            usleep(1000);
        }
    }
    Engine::Runtime _runtime{std::make_unique<Engine::SystemClock>()};
};

TEST_F(NetworkToolsTest, PageCheckIsTrueOnlyForASuccessfulAnswer) {
    for (const auto& [status, expected] :
         {std::pair{200, true}, std::pair{500, false}, std::pair{404, false}}) {
        LoopbackServer server(
            [status](const std::string&) { return LoopbackServer::Response(status, "ok"); });
        auto check = NetworkExtension::CheckInternetConnectionAsync(server.Url("/probe"));
        TickUntil([&] { return check.IsCompleted(); });
        ASSERT_TRUE(check.IsCompleted()) << status;
        EXPECT_EQ(check.Result(), expected) << status;
    }
}

TEST_F(NetworkToolsTest, PageCheckWithoutAnAddressOrPeerIsFalse) {
    std::optional<bool> seen;
    NetworkExtension::CheckInternetConnection([&](bool ok) { seen = ok; }, "");
    // No tick has run yet, so an empty address must be answered during the call itself. An unset
    // optional differs from false, so a callback that was not called fails here too.
    EXPECT_EQ(seen, false);
    seen.reset();
    NetworkExtension::CheckInternetConnection([&](bool ok) { seen = ok; }, "http://127.0.0.1:9/probe");
    TickUntil([&] { return seen.has_value(); });
    EXPECT_EQ(seen, false);
}

TEST_F(NetworkToolsTest, WaitWhileCompletesAtOnceOrWhenTheConditionTurnsFalse) {
    EXPECT_TRUE(VxCore::Tools::TaskHelper::WaitWhile([] { return false; }).IsCompleted());
    bool busy = true;
    auto wait = VxCore::Tools::TaskHelper::WaitWhile([&] { return busy; });
    _runtime.Tick();
    EXPECT_FALSE(wait.IsCompleted());
    busy = false;
    TickUntil([&] { return wait.IsCompleted(); });
    EXPECT_TRUE(wait.IsCompleted());
}

} // namespace
