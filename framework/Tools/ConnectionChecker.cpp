/*
 * Pings a host in an endless routine, started when the component wakes, and keeps the latest
 * result in a flag shared by all instances. IsOnline combines that flag with a fresh look at the
 * device's network state, so a lost network shows at once, while a host that stops answering shows
 * after the next ping.
 */
#include "framework/Tools/ConnectionChecker.h"

#include "engine/Core/Runtime.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Settings.h"
#include "services/Ping/Ping.h"

namespace VxCore::Tools {
namespace {

bool _isOnline = false;
ConnectionChecker::PingFactory g_factory;

bool Reachable() {
    const auto& reachability = Engine::DeviceServices::Current().reachability;
    return reachability && reachability->IsReachable();
}

} // namespace

std::unique_ptr<Services::Ping::IPing> ConnectionChecker::StartPing(const std::string& host) {
    if (g_factory) return g_factory(host);
    return std::make_unique<Services::Ping::Ping>(host);
}

bool ConnectionChecker::IsOnline() { return _isOnline && Reachable(); }

void ConnectionChecker::SetPingFactory(PingFactory factory) { g_factory = std::move(factory); }

void ConnectionChecker::Reset() { _isOnline = false; }

void ConnectionChecker::Awake() { Engine::StartRoutine(*this, CheckRoutine()); }

Engine::Routine ConnectionChecker::CheckRoutine() {
    // Awaitables are named locals: GCC 12 mishandles temporaries with destructors in co_await.
    const Engine::WaitForSeconds pollReachability{ReachabilityPoll};
    const Engine::WaitForSeconds settle{AfterReachable};
    const Engine::WaitForSeconds firstLook{FirstPingDelay};
    const Engine::WaitForSeconds interval{PingInterval};
    const Engine::NextFrame nextFrame;
    for (;;) {
        if (!Reachable()) {
            while (!Reachable())
                co_await pollReachability;
            // A network that has just come back gets five seconds before the first ping.
            co_await settle;
        }
        const double start = Engine::Time::Now();
        auto ping = StartPing(Engine::Settings::Current().String("ping_host", "127.0.0.1"));
        co_await firstLook;
        while (!ping->IsDone() && Engine::Time::Now() - start < PingTimeoutSeconds)
            co_await nextFrame;
        // A ping that is done with a time of 0 or less counts as failed.
        _isOnline = ping->IsDone() && ping->Time() > 0;
        // Released here because the routine would otherwise hold it through the 30-second wait.
        ping.reset();
        co_await interval;
    }
}

} // namespace VxCore::Tools
