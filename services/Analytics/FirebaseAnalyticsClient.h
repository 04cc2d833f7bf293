#pragma once
#include "engine/Core/Signal.h"
#include "services/Analytics/AnalyticsServiceClient.h"

#include <map>
#include <string>

namespace Services::Analytics {

// Stand-in for the cloud analytics service: typed parameters (64-bit integers, doubles, texts), user
// properties and a collection switch. Ready once the cloud services are (SetReady).
class FirebaseAnalyticsClient final : public AnalyticsServiceClient {
public:
    explicit FirebaseAnalyticsClient(std::shared_ptr<AnalyticsOutbox> outbox);

    bool IsReady() const { return m_ready; }
    void SetReady(bool ready);
    Engine::Signal ReadyChanged;

    void LogEvent(std::string name, std::string params);
    void SetUserProperty(const std::string& name, const std::string& value);
    std::string UserProperty(const std::string& name) const;
    void SetAnalyticsCollectionEnabled(bool enabled) { m_collectionEnabled = enabled; }
    bool AnalyticsCollectionEnabled() const { return m_collectionEnabled; }

private:
    bool m_ready = false;
    bool m_collectionEnabled = true;
    std::map<std::string, std::string> m_userProperties;
};

} // namespace Services::Analytics
