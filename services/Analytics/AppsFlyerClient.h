#pragma once
#include "services/Analytics/AnalyticsServiceClient.h"

#include <string>

namespace Services::Analytics {

// Stand-in for the attribution service: events with text parameters, an anonymise switch, the
// device id and ad revenue.
class AppsFlyerClient final : public AnalyticsServiceClient {
public:
    explicit AppsFlyerClient(std::shared_ptr<AnalyticsOutbox> outbox);

    void SetIsDebug(bool debug) { m_debug = debug; }
    void InitSdk(std::string devKey, std::string appId);
    void StartSdk() { m_started = true; }
    bool IsStarted() const { return m_started; }
    // Text parameters, as the service takes them.
    void SendEvent(std::string name, std::string textParams);
    void AnonymizeUser(bool anonymize) { m_anonymized = anonymize; }
    bool IsAnonymized() const { return m_anonymized; }
    // Stable for the installation.
    std::string GetAppsFlyerId() const;
    void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                      std::string textParams);

private:
    std::string m_devKey, m_appId;
    bool m_debug = false, m_started = false, m_anonymized = false;
};

} // namespace Services::Analytics
