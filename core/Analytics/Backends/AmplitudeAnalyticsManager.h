/*
 * Ties the Inhouse event type to an AmplitudeClient. The base class decides whether an event is
 * sent or held, and reaches the client through the overrides of SendEvent, Client and
 * ConvertParameters. The address and key must be filled in before Awake, which passes them on.
 */
#pragma once
#include "core/Analytics/AnalyticsManager.h"
#include "services/Analytics/AmplitudeClient.h"

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

// The in-house endpoint's back-end: always ready; parameters as given; the client uploads them once consent
// is given.
class AmplitudeAnalyticsManager final
    : public CustomPlugins::AdsAndAnalytics::Ads::Scripts::AnalyticsManager {
public:
    AmplitudeAnalyticsManager(
        std::shared_ptr<CustomPlugins::AdsAndAnalytics::Ads::Scripts::AdsAnalytics> analytics,
        std::shared_ptr<::Ads::Data::AnalyticsModel> model,
        std::shared_ptr<Services::Analytics::AmplitudeClient> client)
        : AnalyticsManager(std::move(analytics), std::move(model)), m_client(std::move(client)) {}
    // The copy takes over the strings and the status but shares the hub, the model and the client
    // with the source.
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<AmplitudeAnalyticsManager>(*this);
    }

    AnalyticsType GetAnalyticsType() const override { return AnalyticsType::Inhouse; }
    bool IsInitialized() const override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

    std::string ProdUrl; // the in-house endpoint
    std::string DevUrl;  // same shape, for development builds; no flow uses it
    // Handed to the client together with ProdUrl in Awake; this class does not pass on a later
    // change.
    std::string AmplitudeKey;
    const std::string& Url() const { return ProdUrl; }

protected:
    void Awake() override;

private:
    // Derives the client's settings from SendStatus, so it has to run after each change of the
    // status.
    void ApplyDataSharing();

protected:
    Services::Analytics::AnalyticsServiceClient& Client() const override { return *m_client; }
    std::string ConvertParameters(const AnalyticsParameters& parameters) const override;

private:
    // Must not be null: Client and the other methods dereference it without a test.
    std::shared_ptr<Services::Analytics::AmplitudeClient> m_client;
};

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
