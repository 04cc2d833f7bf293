/*
 * Tests the rules that decide whether an advert may run: minimum level, delay between
 * interstitials, ignore list, no-ads flag and being online. AdPlacements receives a fake ad
 * manager plus functions for connectivity and time, so a test changes a member instead of waiting
 * or going offline. Request sends one interstitial request and reports whether it reached the
 * fake. The log sink, the current prefs and the no-ads flag are global, so they are set before
 * each test and reset after it.
 */
#include "framework/Ads/AdPlacements.h"
#include "core/Platform/Interfaces/IAds.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/AppData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace VxCore::Ads {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// An ad manager whose interstitial either closes at once or fails, counting what it was asked.
struct FakeAds final : Ostrel::Core::Platform::Interfaces::IAds {
    Engine::Event<bool> availability;
    // All the getters for plain signals return this one object, and nothing here raises it.
    // Results reach the caller through the callbacks passed to the show methods.
    Engine::Signal signal;
    Engine::Event<bool>& EventRewardedVideoAvailabilityChanged() override { return availability; }
    Engine::Signal& EventRewardedVideoAdShowFailed() override { return signal; }
    Engine::Signal& EventRewardedVideoAdRequested() override { return signal; }
    Engine::Signal& EventRewardedVideoAdStarted() override { return signal; }
    Engine::Signal& EventRewardedVideoAdRewarded() override { return signal; }
    Engine::Signal& EventRewardedVideoAdClicked() override { return signal; }
    Engine::Signal& EventRewardedVideoAdCanceled() override { return signal; }
    Engine::Signal& EventRewardedVideoAdClosed() override { return signal; }
    Engine::Signal& EventInterstitialAdRequested() override { return signal; }
    Engine::Signal& EventInterstitialAdClicked() override { return signal; }
    Engine::Signal& EventInterstitialAdClosed() override { return signal; }
    Engine::Signal& EventInterstitialAdShowFailed() override { return signal; }
    Engine::Signal& EventBannerAdClicked() override { return signal; }
    Engine::Signal& EventBannerLoaded() override { return signal; }
    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() override { return true; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() override { return true; }
    bool IsBannerLoaded() const override { return false; }
    void TryShowRewardedVideo(Action onClosed, Action onSuccess, Action onCanceled, ErrorAction,
                              const std::string&, const CooldownId&) override {
        // The order the service reports a watched video in, then a late duplicate close.
        if (rewardVideos) onSuccess();
        // The two outcomes arrive in different orders: a watched video reports success before the
        // close, an abandoned one reports the cancel after it. A caller cannot rely on the close
        // being the last word.
        onClosed();
        if (!rewardVideos) onCanceled();
        onClosed();
    }
    bool ShowInterstitial(Action onClosed, ErrorAction onError, const std::string& placement,
                          const CooldownId&) override {
        // The request is noted before its outcome is decided, so a failed interstitial is in the
        // list as well. The callback runs before this method returns.
        shown.push_back(placement);
        if (fail)
            onError("AdDisplayFailed");
        else
            onClosed();
        return !fail;
    }
    bool DisplayBanner() override { return banner = true; }
    void HideBanner() override { banner = false; }
    void ClearCooldown(const CooldownId&) override {}
    void ClearCooldowns(AdType) override {}
    void StopCooldown(const CooldownId&) override {}
    void StopCooldowns(AdType) override {}
    bool IsCooldownCompleted(const CooldownId&) override { return true; }
    void OnShareAdsDataValueSet(Ostrel::Core::Platform::Analytics::AnalyticsStatus) override {}

    std::vector<std::string> shown;
    bool fail = false;
    bool rewardVideos = true;
    bool banner = false;
};

class AdPlacementsTest : public testing::Test {
protected:
    void SetUp() override {
        // Every level is recorded, not only errors, because one test looks for a warning.
        Engine::Log::SetSink([this](Engine::Log::Level, const std::string& text) { log.push_back(text); });
        Engine::Prefs::SetCurrent(&prefs);
        AppData::NoAds = false;
        // Interstitials need level 5 and 60 seconds since the last one closed; the pacing rows
        // below are built around these two numbers.
        placements.SetRemoteParameters(5, 60, "");
    }
    // The sink and the prefs pointer both refer to this fixture, so they have to be withdrawn
    // before it is destroyed.
    void TearDown() override {
        Engine::Prefs::SetCurrent(nullptr);
        AppData::NoAds = false;
        Engine::Log::SetSink(nullptr);
    }
    // True when an advert ran; the close callback must have run exactly once either way.
    bool Request(InterstitialPlacement placement) {
        // The answer is taken from the fake's list, so an advert that was tried and failed to
        // display counts as run too.
        const auto before = ads.shown.size();
        int closed = 0;
        placements.ShowInterstitialIfAllowed(placement, [&] { ++closed; });
        EXPECT_EQ(closed, 1);
        return ads.shown.size() > before;
    }

    // Declared before prefs so that the directory exists when the file in it is opened and is
    // removed only after prefs has been destroyed.
    TempDir dir;
    Engine::Prefs prefs{dir / "prefs.db"};
    FakeAds ads;
    Clock::time_point now = Clock::now();
    bool online = true;
    // Both functions read the members each time they are called, so a test can change online or
    // now between two requests.
    AdPlacements placements{ads, [this] { return online; }, [this] { return now; }};
    std::vector<std::string> log;
};

struct PacingCase {
    InterstitialPlacement placement;
    int level;
    int secondsSinceClose; // < 0: no interstitial yet
    bool noAds;
    std::string ignore;
    bool shown;
};

class PacingTable : public AdPlacementsTest, public testing::WithParamInterface<PacingCase> {};

// A row with a delay first has to get an interstitial through, to have a closing time to measure
// from. Level 100 keeps the minimum level from refusing it, and the row's no-ads flag is set only
// afterwards for the same reason. The ignore list is already in force, so a row that ignores home
// cannot also give a delay.
TEST_P(PacingTable, ShownOrNot) {
    const auto& c = GetParam();
    placements.SetRemoteParameters(5, 60, c.ignore);
    if (c.secondsSinceClose >= 0) {
        AppData::SetTotalLevelIndex(100);
        ASSERT_TRUE(Request(InterstitialPlacement::home));
        now += std::chrono::seconds(c.secondsSinceClose);
    }
    AppData::SetTotalLevelIndex(c.level);
    AppData::NoAds = c.noAds;
    EXPECT_EQ(Request(c.placement), c.shown);
}

using P = InterstitialPlacement;
// Levels 4 and 5 bracket the minimum level, and 59 and 60 seconds show that the delay is over at
// exactly 60. Spaces around a name in the ignore list do not matter, and a placement can be given
// by number: "1" stops game_end.
INSTANTIATE_TEST_SUITE_P(Cases, PacingTable,
                         testing::Values(PacingCase{P::game_end, 5, -1, false, "", true},
                                         PacingCase{P::game_end, 4, -1, false, "", false},
                                         PacingCase{P::game_end, 9, -1, true, "", false},
                                         PacingCase{P::game_start, 9, 59, false, "", false},
                                         PacingCase{P::game_start, 9, 60, false, "", true},
                                         PacingCase{P::home, 9, -1, false, " home , game_start", false},
                                         PacingCase{P::game_start, 9, -1, false, "home,game_start", false},
                                         PacingCase{P::game_end, 9, -1, false, "1", false},
                                         // The Latin spelling and other letter case name nothing.
                                         PacingCase{P::game_end, 9, -1, false, "game_end,GAME_START", true},
                                         PacingCase{P::game_start, 9, -1, false, "7,", true}));

// The first request reaches the ad manager and fails. The clock does not move, yet the second
// request is let through, so the failure started no delay. The second one does close, and the
// third is refused because 0 of the 60 seconds have passed.
TEST_F(AdPlacementsTest, FailedInterstitialDoesNotStartTheDelay) {
    AppData::SetTotalLevelIndex(9);
    ads.fail = true;
    EXPECT_TRUE(Request(InterstitialPlacement::home));
    ads.fail = false;
    EXPECT_TRUE(Request(InterstitialPlacement::home));
    EXPECT_FALSE(Request(InterstitialPlacement::home));
}

// The second text mixes a known name with a misspelt one. The list holds a single number
// afterwards, so the new text was not merged with the old.
TEST_F(AdPlacementsTest, BadIgnorePieceKeepsThePreviousListWithAWarning) {
    placements.SetRemoteParameters(5, 60, "home");
    placements.SetRemoteParameters(5, 60, "game_start,hoem");
    EXPECT_EQ(placements.IgnorePlacements(), std::vector<int>{2});
    EXPECT_FALSE(log.empty());
    placements.SetRemoteParameters(5, 60, "");
    EXPECT_TRUE(placements.IgnorePlacements().empty());
}

// The fake closes twice in both rounds, and in the second it also reports a cancel between the two
// closes. The exact lists show that the caller still hears of one close, with the reward coming
// before it.
TEST_F(AdPlacementsTest, RewardedCloseCallbackRunsOnceWithTheOutcome) {
    for (bool watched : {true, false}) {
        ads.rewardVideos = watched;
        std::vector<std::string> calls;
        placements.ShowRewardedVideo(
            RewardedVideoPlacement::more_live, [&] { calls.push_back("reward"); },
            [&](bool rewarded) { calls.push_back(rewarded ? "closed true" : "closed false"); });
        EXPECT_EQ(calls, watched ? (std::vector<std::string>{"reward", "closed true"})
                                 : (std::vector<std::string>{"closed false"}));
    }
}

// The fake always claims to have a video, so the false answer comes from the connectivity
// function. The banner is requested while still offline and appears, so only the no-ads flag holds
// it back, even though the second call asks for it again.
TEST_F(AdPlacementsTest, OfflineHidesTheVideoAndNoAdsHidesTheBanner) {
    EXPECT_TRUE(placements.RewardedVideoAvailable());
    online = false;
    EXPECT_FALSE(placements.RewardedVideoAvailable());
    placements.UpdateBannerState(true);
    EXPECT_TRUE(ads.banner);
    AppData::NoAds = true;
    placements.UpdateBannerState(true);
    EXPECT_FALSE(ads.banner);
}

} // namespace
} // namespace VxCore::Ads
