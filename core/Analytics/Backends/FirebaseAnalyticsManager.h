/*
 * Declares an analytics back-end that waits for the cloud services before it works. Init is the
 * entry point and leads to OnInitialized, directly or through a subscription that OnDestroy
 * cancels. The client is shared, and IsInitialized reflects that client's readiness instead of a
 * flag kept here.
 */
#pragma once
#include "core/Analytics/AnalyticsManager.h"
#include "services/Analytics/FirebaseAnalyticsClient.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The cloud analytics service's back-end: ready with the cloud services; typed parameters.
class FirebaseAnalyticsManager final : public CustomPlugins::AdsAndAnalytics::Ads::Scripts::AnalyticsManager {
public:
    FirebaseAnalyticsManager(
        std::shared_ptr<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics> analytics,
        std::shared_ptr<::Ads::Data::AnalyticsModel> model,
        std::shared_ptr<Services::Analytics::FirebaseAnalyticsClient> client)
        : AnalyticsManager(std::move(analytics), std::move(model)), m_client(std::move(client)) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<FirebaseAnalyticsManager>(*this);
    }

    AnalyticsType GetAnalyticsType() const override { return AnalyticsType::Firebase; }
    bool IsInitialized() const override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;
    // Extends the base step: collection status and user properties are set before the base
    // implementation runs.
    void OnInitialized() override;
    // Called when the cloud services' start-up task ends: sends the queue now or once they are ready.
    void Init();

protected:
    void OnDestroy() override;

private:
    void SetUserProperties();
    // Token of the pending ReadyChanged subscription; 0 means none. Init sets it, and both the
    // handler and OnDestroy clear it.
    std::uint64_t m_initDisposable = 0;

protected:
    // Dereferences the pointer unchecked, so the manager must be constructed with a non-null
    // client.
    Services::Analytics::AnalyticsServiceClient& Client() const override { return *m_client; }
    std::string ConvertParameters(const AnalyticsParameters& parameters) const override;

private:
    std::shared_ptr<Services::Analytics::FirebaseAnalyticsClient> m_client;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
