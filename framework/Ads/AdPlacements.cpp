/*
 * Decides whether an advert may run and wraps each request so that its close callback runs at most
 * once. An interstitial passes the game's own rules in InterstitialAllowed, then the platform's
 * availability check in ShowInterstitial, and a refusal at either point continues the caller's
 * flow at once. The remote parameters feed those rules, and the time recorded by the platform's
 * first interstitial callback starts the next delay. Rewarded videos skip the pacing rules.
 */
#include "framework/Ads/AdPlacements.h"

#include "core/Platform/Interfaces/IAds.h"
#include "engine/Core/Log.h"
#include "framework/AppData/AppData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

namespace VxCore::Ads {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// A placement's value from its exact name, or a whole number; none for anything else.
std::optional<int> ParsePlacement(std::string_view piece) {
    if (piece.empty()) return std::nullopt;
    // from_chars accepts a minus but not a plus, so the plus is removed first. The whole piece
    // must be used up: "3x" and a number too large for int give none, while "12" is accepted
    // though it names no placement.
    if (std::isdigit(static_cast<unsigned char>(piece.front())) || piece.front() == '-' ||
        piece.front() == '+') {
        if (piece.front() == '+') piece.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
        return value;
    }
    for (auto placement :
         {InterstitialPlacement::game_start, InterstitialPlacement::game_end, InterstitialPlacement::home})
        if (PlacementName(placement) == piece) return static_cast<int>(placement);
    return std::nullopt;
}

} // namespace

AdPlacements::AdPlacements(Ostrel::Core::Platform::Interfaces::IAds& ads, OnlineCheck isOnline, Clock clock)
    : _adsPlatform(ads), _isOnline(std::move(isOnline)), _clock(std::move(clock)) {}

std::chrono::system_clock::time_point AdPlacements::Now() const {
    return _clock ? _clock() : std::chrono::system_clock::now();
}

// The level and the delay are stored before the list is parsed, so they take effect even when the
// list is refused. The list is built aside and swapped in whole: "home, 0," gives {2, 0}.
void AdPlacements::SetRemoteParameters(int interStart, int interDelay, const std::string& ignorePlacements) {
    _interStart = interStart;
    _interDelay = interDelay;
    // Empty pieces (a trailing comma) are skipped; a piece that is neither a name nor a number
    // makes the whole value suspect, so the previous list stays.
    std::vector<int> parsed;
    std::string_view rest = ignorePlacements;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const auto piece = Trim(rest.substr(0, comma));
        if (!piece.empty()) {
            const auto value = ParsePlacement(piece);
            if (!value) {
                Engine::Log::Warning("ads_inter_ignore: \"" + std::string(piece) +
                                     "\" is not a placement; the previous list is kept");
                return;
            }
            parsed.push_back(*value);
        }
        // The last piece has no comma after it; npos + 1 wraps to 0, which would remove nothing
        // and loop forever.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    _ignorePlacements = std::move(parsed);
}

bool AdPlacements::InterstitialAllowed(InterstitialPlacement placement) const {
    if (AppData::NoAds) return false;
    if (std::ranges::find(_ignorePlacements, static_cast<int>(placement)) != _ignorePlacements.end())
        return false;
    if (AppData::TotalLevelIndex() < _interStart) return false;
    // No interstitial has been recorded yet, so there is no delay to wait out. Subtracting the
    // minimum time point below would also overflow.
    if (_prevInterTime == std::chrono::system_clock::time_point::min()) return true;
    const std::chrono::duration<double> since = Now() - _prevInterTime;
    // The delay is in seconds and its end is inclusive: with 30, an advert is refused after 29.5
    // seconds and allowed after 30.
    return since.count() >= _interDelay;
}

void AdPlacements::ShowInterstitialIfAllowed(InterstitialPlacement placement,
                                             std::function<void()> closeCallback) {
    if (InterstitialAllowed(placement))
        ShowInterstitial(PlacementName(placement), std::move(closeCallback));
    else if (closeCallback)
        closeCallback();
}

// Applies none of the pacing rules, so a direct call bypasses them, yet it still restarts the
// delay for later calls.
void AdPlacements::ShowInterstitial(const std::string& placement, std::function<void()> closeCallback) {
    if (!_adsPlatform.IsInterstitialAvailable()) {
        if (closeCallback) closeCallback();
        return;
    }
    // Shared by both outcomes so the flow continues exactly once.
    auto pending = std::make_shared<std::function<void()>>(std::move(closeCallback));
    auto finish = [pending] {
        // The callback is taken out before it runs, so a second outcome, even one arriving from
        // inside the callback, finds nothing to call.
        if (auto callback = std::exchange(*pending, nullptr)) callback();
    };
    // The first callback captures this, so the object has to outlive a running advert. It records
    // the time before finishing, so a close callback that asks for another interstitial already
    // meets the new delay. The error callback leaves the time alone.
    const bool started = _adsPlatform.ShowInterstitial(
        [this, finish] {
            _prevInterTime = Now();
            finish();
        },
        [finish](const std::string&) { finish(); }, placement, std::nullopt);
    // Covers a start that was refused without a callback; if one did run, this does nothing.
    if (!started) finish();
}

void AdPlacements::ShowRewardedVideo(RewardedVideoPlacement placement, std::function<void()> rewardCallback,
                                     std::function<void(bool)> closeCallback) {
    // State shared by the platform's callbacks. The reward only sets the flag; whichever ending
    // comes first reports it, so a reward arriving after that no longer changes what the close
    // callback was told.
    struct Flow {
        bool rewarded = false;
        std::function<void(bool)> close;
        void Finish() {
            if (auto callback = std::exchange(close, nullptr)) callback(rewarded);
        }
    };
    auto flow = std::make_shared<Flow>();
    flow->close = std::move(closeCallback);
    _adsPlatform.TryShowRewardedVideo([flow] { flow->Finish(); },
                                      [flow, reward = std::move(rewardCallback)] {
                                          flow->rewarded = true;
                                          if (reward) reward();
                                      },
                                      [flow] { flow->Finish(); },
                                      [flow](const std::string&) { flow->Finish(); },
                                      PlacementName(placement), std::nullopt);
}

bool AdPlacements::RewardedVideoAvailable() {
    // Without a connectivity check the device counts as online.
    return (!_isOnline || _isOnline()) && _adsPlatform.IsRewardedVideoAvailable();
}

void AdPlacements::UpdateBannerState(bool bannerEnabled) {
    if (bannerEnabled && !AppData::NoAds)
        _adsPlatform.DisplayBanner();
    else
        _adsPlatform.HideBanner();
}

} // namespace VxCore::Ads
