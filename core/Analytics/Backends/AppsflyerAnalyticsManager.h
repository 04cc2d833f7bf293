/*
 * Ties the Appsflyer event type to an AppsFlyerClient. The base class filters events by type and
 * consent, then calls SendEvent or holds them through Client. Both ways use ConvertParameters, so
 * sent and held events have the same text form.
 */
#pragma once
#include "core/Analytics/AnalyticsManager.h"
#include "services/Analytics/AppsFlyerClient.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The attribution service's back-end: always ready; text parameters; refusing consent anonymises the user.
class AppsflyerAnalyticsManager final
    : public CustomPlugins::AdsAndAnalytics::Ads::Scripts::AnalyticsManager {
public:
    AppsflyerAnalyticsManager(
        std::shared_ptr<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics> analytics,
        std::shared_ptr<::Ads::Data::AnalyticsModel> model,
        std::shared_ptr<Services::Analytics::AppsFlyerClient> client)
        : AnalyticsManager(std::move(analytics), std::move(model)), m_client(std::move(client)) {}
    // The copy shares the hub, the model and the client with the source, so both feed one client.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<AppsflyerAnalyticsManager>(*this);
    }

    AnalyticsType GetAnalyticsType() const override { return AnalyticsType::Appsflyer; }
    bool IsInitialized() const override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    // Extends the base handling, which still has to run for the status and the held events.
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    void Awake() override;

protected:
    Services::Analytics::AnalyticsServiceClient& Client() const override { return *m_client; }
    std::string ConvertParameters(const AnalyticsParameters& parameters) const override;

private:
    // Must be set at construction, as it is dereferenced without a null test.
    std::shared_ptr<Services::Analytics::AppsFlyerClient> m_client;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
