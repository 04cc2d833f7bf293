/*
 * Starts the whole game against a configuration address that accepts the connection but stays
 * silent, and checks that loading still ends, on built-in values. The log sink collects the lines
 * in which the end of loading is counted, and frames ticked by hand bracket the moment it happens.
 */
#include "app/Application.h"
#include "app/GameSetup.h"
#include "engine/Core/Log.h"
#include "engine/Io/Files.h"
#include "engine/Io/Settings.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A loopback port that takes connections (the kernel completes them) and never answers.
class SilentListener {
public:
    SilentListener() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // Binding to port 0 lets the system choose; getsockname then writes the chosen port into
        // address, still in network order.
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(_socket, 8) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        _port = ntohs(address.sin_port);
    }
    ~SilentListener() { close(_socket); }
    int Port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

TEST(StartUp, RemoteConfigThatNeverAnswersEndsLoadingAtTheFetchTimeOutWithBuiltInValues) {
    SilentListener listener;
    TempDir data;
    Engine::Files::SetAssetsDir(QUADRIX_SOURCE_DIR "/content");
    Engine::Files::SetDataDir(data.Path());
    // With takes the value as JSON text, so the address carries its own quotes.
    const auto url = "\"http://127.0.0.1:" + std::to_string(listener.Port()) + "/remote-config.json\"";
    Engine::Settings::SetCurrent(
        Engine::Settings::FromFile(Engine::Settings::DefaultFile()).With("remote_config_url", url));
    std::vector<std::string> log;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string& text) { log.push_back(text); });
    auto loaded = [&] { return std::ranges::count(log, std::string("Loading completed")); };

    App::LaunchOptions options;
    options.headless = true;
    {
        App::Application app(options, App::SetUpGameScene);
        // At 60 frames a second 598 frames are about 9.97 s, and the six below reach about 10.07
        // s, so loading must complete inside that narrow gap.
        for (int frame = 0; frame < 598; ++frame)
            app.Tick();
        EXPECT_EQ(loaded(), 0) << "still waiting for the first fetch";
        // The fetch time-out, then the user-acquisition and ad waiters after it (each waiter is reported a
        // frame later).
        for (int frame = 0; frame < 6; ++frame)
            app.Tick();
        EXPECT_EQ(loaded(), 1);
        EXPECT_EQ(VxCore::RemoteConfigManager::GetInt("count_hint"), 5);
        EXPECT_EQ(VxCore::RemoteConfigManager::GetInt("levels_count"), 300);
        // Shows that the two values above did not come from a fetch.
        EXPECT_FALSE(VxCore::RemoteConfigManager::Fetched());
    }
    // The sink refers to the local log, so it is removed before that goes away, and only after the
    // application has ended with the inner block.
    Engine::Log::ResetSink();
    Engine::Settings::SetCurrent(Engine::Settings());
}

} // namespace
