#pragma once
#include "services/Analytics/AnalyticsServiceClient.h"

#include <functional>

namespace Services::Analytics {

// Stand-in for the social app-events service: initialises (or fails to, when told so), activates the
// application and logs app events with a value to sum.
class FacebookClient final : public AnalyticsServiceClient {
public:
    explicit FacebookClient(std::shared_ptr<AnalyticsOutbox> outbox);

    // The callback runs at once; IsInitialized then tells whether it worked.
    void Init(std::function<void()> onInitialized);
    bool IsInitialized() const { return m_initialized; }
    void ActivateApp() { m_activated = true; }
    bool IsActivated() const { return m_activated; }
    void LogAppEvent(std::string name, double valueToSum, std::string params);
    void SetAutoLogAppEventsEnabled(bool enabled) { m_autoLog = enabled; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) { m_advertiserId = enabled; }
    bool AutoLogAppEventsEnabled() const { return m_autoLog; }
    bool AdvertiserIdCollectionEnabled() const { return m_advertiserId; }

    // Steering for tests: the next Init fails.
    void SetFailInit(bool fail) { m_failInit = fail; }

private:
    bool m_initialized = false, m_activated = false, m_autoLog = true, m_advertiserId = true,
         m_failInit = false;
};

} // namespace Services::Analytics
