/*
 * Ties the ByteBrew event type to a ByteBrewClient. The base class filters the hub's events and
 * then calls SendEvent or holds them through Client. Status changes are not overridden here, so
 * the base class alone stores the status and drops or releases held events.
 */
#pragma once
#include "core/Analytics/AnalyticsManager.h"
#include "services/Analytics/ByteBrewClient.h"

namespace CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts {

// The game-analytics service's back-end: always ready; text parameters.
class ByteBrewAnalyticsManager final : public CustomPlugins::AdsAndAnalytics::Ads::Scripts::AnalyticsManager {
public:
    ByteBrewAnalyticsManager(
        std::shared_ptr<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics> analytics,
        std::shared_ptr<::Ads::Data::AnalyticsModel> model,
        std::shared_ptr<Services::Analytics::ByteBrewClient> client)
        : AnalyticsManager(std::move(analytics), std::move(model)), m_client(std::move(client)) {}
    // Copying shares the hub, the model and the client through their shared pointers; only the
    // status is separate.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ByteBrewAnalyticsManager>(*this);
    }

    AnalyticsType GetAnalyticsType() const override { return AnalyticsType::ByteBrew; }
    bool IsInitialized() const override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

protected:
    void Awake() override;

protected:
    Services::Analytics::AnalyticsServiceClient& Client() const override { return *m_client; }
    std::string ConvertParameters(const AnalyticsParameters& parameters) const override;

private:
    // Must not be null: Awake, SendEvent and Client dereference it directly.
    std::shared_ptr<Services::Analytics::ByteBrewClient> m_client;
};

} // namespace CustomPlugins::AdsAndAnalytics::Analytics::ByteBrew::Scripts
