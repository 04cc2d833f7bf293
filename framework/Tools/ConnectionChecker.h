#pragma once
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "services/Ping/IPing.h"

#include <functional>
#include <memory>
#include <string>

namespace VxCore::Tools {

// Keeps a reachability flag up to date: pings the ping_host setting every half
// minute while the device reports a network, from its creation to the end of the run.
class ConnectionChecker final : public Engine::Component {
public:
    using PingFactory = std::function<std::unique_ptr<Services::Ping::IPing>(const std::string& host)>;

    static constexpr double PingTimeoutSeconds = 10;
    static constexpr double PingInterval = 30;
    static constexpr double FirstPingDelay = 0.05;
    static constexpr double ReachabilityPoll = 1;
    static constexpr double AfterReachable = 5;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ConnectionChecker>(*this);
    }

    // The last ping answered, and the device reports a network now.
    static bool IsOnline();
    // A probe of host through the current ping (the scripted one in tests).
    static std::unique_ptr<Services::Ping::IPing> StartPing(const std::string& host);
    // Replaces the real ping (tests, the headless harness); empty restores it.
    static void SetPingFactory(PingFactory factory);
    // Back to offline (tests, a relaunch in the same process).
    static void Reset();

protected:
    void Awake() override;

private:
    Engine::Routine CheckRoutine();
};

} // namespace VxCore::Tools
