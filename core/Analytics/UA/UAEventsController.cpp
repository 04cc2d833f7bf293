/*
 * Turns game progress into user-acquisition events and sends them through one helper, Send. Init
 * opens the session and listens for application pauses, which close and reopen the timed visit.
 * Milestones compare a count with the configured thresholds and with a mark in the shared
 * analytics record, so each threshold is handled once across launches. The record must be loaded
 * before Init, since the session count decides whether the install event goes out.
 */
#include "core/Analytics/UA/UAEventsController.h"

#include "core/Analytics/Data/AnalyticsModel.h"
#include "core/Platform/Interfaces/IAnalytics.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Prefs.h"
#include "engine/Rx/ApplicationPause.h"

#include <cmath>

namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts {

using Ostrel::Core::Platform::Analytics::AnalyticsType;

namespace {
constexpr int Default = static_cast<int>(AnalyticsType::Default);
constexpr int All = static_cast<int>(AnalyticsType::All);

std::string StoredText(const char* key) {
    // Without a current preferences store the text is empty, so the install event still goes out
    // with an empty field.
    return Engine::Prefs::HasCurrent() ? Engine::Prefs::Current().GetString(key) : std::string();
}
} // namespace

UAEventsController::UAEventsController(
    std::shared_ptr<Ostrel::Core::Platform::Interfaces::IAnalytics> analytics,
    std::shared_ptr<::Ads::Data::AnalyticsModel> model, Configs::UAEventsConfig config,
    DeviceId appsflyerDeviceId)
    : m_analytics(std::move(analytics)), m_analyticsModel(std::move(model)),
      m_uaEventsConfig(std::move(config)), m_appsflyerDeviceId(std::move(appsflyerDeviceId)) {}

// The pause handler captures this, so the subscription must end with the controller.
UAEventsController::~UAEventsController() { m_pauseSubscription.Dispose(); }

// True only after Init has raised the count from 0 to 1; before that a new record still holds 0.
bool UAEventsController::IsFirstSession() const { return m_analyticsModel->Data.m_sessionsCount == 1; }

void UAEventsController::Send(const std::string& name, const Parameters& parameters, int mask,
                              bool trackDefaults) {
    m_analytics->CustomEvent(name, parameters, static_cast<AnalyticsType>(mask), trackDefaults);
}

void UAEventsController::Init() {
    auto& data = m_analyticsModel->Data;
    // The wall-clock times are for the record only. The visit length comes from m_visitStart, so
    // changing the device clock during a visit does not alter it.
    data.m_sessionStartTime = data.m_gameStartTime = ::Ads::Data::LocalNow();
    m_visitStart = Engine::Time::RealSinceStart();
    // Must come before the IsFirstSession test, which expects 1 on the first launch.
    ++data.m_sessionsCount;
    // The count and the event are saved in the same flush, so a crash repeats neither.
    if (IsFirstSession())
        Send("bi_install",
             {{"appsflyer_device_id", m_appsflyerDeviceId ? m_appsflyerDeviceId() : std::string()},
              {"firebase_device_token", StoredText("firebase_device_token")},
              {"firebase_app_instance_id", StoredText("firebase_analytics_instance_id")}},
             Default, false);
    m_analyticsModel->SaveData();
    // Dropping an earlier subscription first keeps a second Init from handling each pause twice.
    m_pauseSubscription.Dispose();
    m_pauseSubscription =
        Engine::Rx::ApplicationPause().Subscribe([this](bool paused) { OnApplicationPause(paused); });
}

void UAEventsController::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        SendGameTimeSpend();
        return;
    }
    m_analyticsModel->Data.m_gameStartTime = ::Ads::Data::LocalNow();
    // Time in the background is left out, because the resume starts a new visit instead of
    // continuing the old one.
    m_visitStart = Engine::Time::RealSinceStart();
    m_analyticsModel->SaveData();
}

void UAEventsController::SendGameTimeSpend() {
    // A second pause without a resume in between has no visit left to count.
    if (!m_visitStart) return;
    // Whole seconds, rounded down: a visit of 12.9 seconds is reported as 12.
    const double seconds = std::floor(Engine::Time::RealSinceStart() - *m_visitStart);
    m_visitStart.reset();
    Send("game_time_spent", {{"seconds_count", static_cast<std::int64_t>(std::max(0.0, seconds))}}, Default,
         true);
}

void UAEventsController::OnRewardedVideoAdRewarded() {
    ++m_analyticsModel->Data.m_rewardVideoWatchCount;
    // Saves the new count before the milestones are checked; LogRewardVideoWatch then saves again
    // with any new mark.
    m_analyticsModel->SaveData();
    LogRewardVideoWatch();
}

void UAEventsController::LogRewardVideoWatch() {
    auto& data = m_analyticsModel->Data;
    for (const int value : m_uaEventsConfig.AdImpressionRewardedValues()) {
        // Skips thresholds already marked or not yet reached. With the defaults, the fifth video
        // finds mark 0, sets it to 5 and sends the event; the sixth finds mark 5 and sends
        // nothing, as 10 is still ahead.
        if (data.m_loggedRewardVideoWatchCount >= value || data.m_rewardVideoWatchCount < value) continue;
        data.m_loggedRewardVideoWatchCount = value;
        Send("ad_impression_rewarded_" + std::to_string(data.m_rewardVideoWatchCount), {}, All, false);
    }
    m_analyticsModel->SaveData();
}

void UAEventsController::LevelFinished(int uniqueLevelsCompletedCount) {
    auto& data = m_analyticsModel->Data;
    for (const int value : m_uaEventsConfig.EndLevelSetsFor_level_n_finished()) {
        // A jump past several thresholds sends one event for each: with mark 0 and 14 levels, 10
        // and 14 are both sent and the mark ends at 14. A repeated call with the same count sends
        // nothing.
        if (data.m_loggedSet_level_finished >= value || uniqueLevelsCompletedCount < value) continue;
        data.m_loggedSet_level_finished = value;
        Send("level_" + std::to_string(value) + "_finished", {}, All, false);
    }
    for (const int value : m_uaEventsConfig.EndLevelSetsFor_level_completed_n_d7()) {
        if (data.m_loggedSet_level_completed_N_d7 >= value || uniqueLevelsCompletedCount < value) continue;
        // The mark is set before the time window is checked, so a milestone reached too late is
        // used up without an event and is not tried again.
        data.m_loggedSet_level_completed_N_d7 = value;
        // Whole hours since the first launch, the remainder dropped. The upper limit 167 thus
        // covers just under seven days: 604799 seconds give 167 and pass, 604800 give 168 and do
        // not. A clock set back an hour or more before the first launch gives a negative number
        // and also sends nothing.
        const auto hours = (::Ads::Data::UtcNow() - data.m_firstLaunch).count() / 3600;
        // Its own name: "level_completed_{N}_d7" already names the day-7 window's milestone of the
        // game events, a different count.
        if (hours >= 0 && hours <= 167)
            Send("level_" + std::to_string(value) + "_finished_week1", {}, All, false);
    }
    m_analyticsModel->SaveData();
}

void UAEventsController::InAppPurchaseCompleted(Ostrel::Core::Platform::Analytics::Decimal usdPrice) {
    // The price stays a Decimal, so the typed and raw conversions write it as a JSON number and
    // not as quoted text.
    Send("inapp_purchase", {{"value", usdPrice}}, 12, false);
}

void UAEventsController::GameCompleteLoad() { Send("game_complete_load", {}, Default, true); }

void UAEventsController::GameStartLevel(int attemptsCount, int subLevelNumber) {
    // The attempt and sublevel counts come from the caller; nothing is stored or marked here, so
    // each call sends an event, unlike the milestones.
    Send("game_start_level", {{"attempts_count", attemptsCount}, {"sublevel_number", subLevelNumber}},
         Default, true);
}

void UAEventsController::GameCompleteLevel(int coinsEarned, int attemptsCount) {
    Send("game_complete_level", {{"attempts_count", attemptsCount}, {"coins_earned", coinsEarned}}, Default,
         true);
}

void UAEventsController::GameFailLevel(int attemptsCount, int subLevelNumber) {
    Send("game_fail_level", {{"attempts_count", attemptsCount}, {"sublevel_number", subLevelNumber}}, Default,
         true);
}

void UAEventsController::OfferShowPopup(const std::string& popupName) {
    Send("offer_show_popup", {{"popup_name", popupName}}, Default, true);
}
void UAEventsController::OfferSkipPopup(const std::string& popupName) {
    Send("offer_skip_popup", {{"popup_name", popupName}}, Default, true);
}
void UAEventsController::OfferAcceptPopup(const std::string& popupName) {
    Send("offer_accept_popup", {{"popup_name", popupName}}, Default, true);
}

} // namespace CustomPlugins::AdsAndAnalytics::Ads::Scripts
