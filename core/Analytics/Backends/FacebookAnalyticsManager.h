#pragma once
#include "core/Analytics/AnalyticsManager.h"
#include "services/Analytics/FacebookClient.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The social app-events back-end: ready once the service has initialised (FacebookManager); parameters as
// given.
class FacebookAnalyticsManager final : public CustomPlugins::AdsAndAnalytics::Ads::Scripts::AnalyticsManager {
public:
    FacebookAnalyticsManager(
        std::shared_ptr<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics> analytics,
        std::shared_ptr<::Ads::Data::AnalyticsModel> model,
        std::shared_ptr<Services::Analytics::FacebookClient> client)
        : AnalyticsManager(std::move(analytics), std::move(model)), m_client(std::move(client)) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<FacebookAnalyticsManager>(*this);
    }

    AnalyticsType GetAnalyticsType() const override { return AnalyticsType::Facebook; }
    bool IsInitialized() const override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

protected:
    // Starts the service (what the service manager does on its start) and sends the queue once it is up.
    void Start() override;

private:
    void ApplyDataSharing(bool enabled);

protected:
    Services::Analytics::AnalyticsServiceClient& Client() const override { return *m_client; }
    std::string ConvertParameters(const AnalyticsParameters& parameters) const override;

private:
    std::shared_ptr<Services::Analytics::FacebookClient> m_client;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
