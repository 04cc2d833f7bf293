/*
 * Drives rewarded, interstitial and banner requests through the ad manager on the fixture's manual
 * clock, then checks which callbacks ran, in what order, and what was logged or sent to analytics.
 * Changes to the config, the latency or the fill come before Start, because Start hands the config
 * over and runs the first loads. A request is followed by a couple of frames so that the advert is
 * on screen before a test acts on its overlay or calls the manager's event handlers directly. The
 * table at the end checks the state checker by itself, using the same stack.
 */
#include "core/Ads/AdsConfigError.h"
#include "tests/core/ads/AdsFixture.h"

namespace AdsTest {
namespace {

using CantShow = Ostrel::Core::Ads::State::AdsStateChecker::CantShowReason;

// What one rewarded request reported, in order.
struct Outcome {
    // The callbacks capture this object's address, so it must stay in place for as long as the
    // manager may still call them.
    std::vector<std::string> calls;
    void Request(ApplovinAdManager& ads, std::optional<std::string> cooldown = std::nullopt) {
        ads.TryShowRewardedVideo(
            [this] { calls.push_back("closed"); }, [this] { calls.push_back("success"); },
            [this] { calls.push_back("canceled"); },
            [this](const std::string& code) { calls.push_back("error " + code); }, "more_hint", cooldown);
    }
};

class AdFlowTest : public AdsFixture {
protected:
    // Meant for the time an advert is on screen, hence the Frames(2) after a request before it is
    // used.
    Services::Ads::AdOverlay& Overlay() {
        auto* overlay = service->Overlay();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }
};

TEST_F(AdFlowTest, WatchedVideoGrantsOnceThenCloses) {
    Start();
    Outcome outcome;
    outcome.Request(*manager);
    Frames(2);
    EXPECT_FALSE(manager->IsRewardedVideoAvailable()) << "one full-screen advert at a time";
    // 5.1 s is 306 frames at 60 a second. Back pressed after that counts as a finished view, so
    // the reward is reported first and the close second.
    Advance(5.1);
    Overlay().BackPressed();
    Frames(2);
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"success", "closed"}));
    // The whole list is compared, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"ad_rewarded_start", "ad_impression", "ad_impression_show_max",
                                        "max_ad_impression", "ad_rewarded_show"}));
}

TEST_F(AdFlowTest, SkippedVideoClosesThenCancelsWithoutReward) {
    Start();
    Outcome outcome;
    outcome.Request(*manager);
    Frames(2);
    // Closing the overlay with no viewing time behind it earns no reward. The close is still
    // reported, and the cancel follows it, the reverse position to "success" in the watched case.
    Overlay().Closed(true);
    Frames(2);
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"closed", "canceled"}));
}

// A reward that arrives after the close, or a close after a display failure, changes nothing: the
// outcome of an advert is decided once.
TEST_F(AdFlowTest, LateNotificationsAfterTheEndAreIgnored) {
    Start();
    Outcome outcome;
    outcome.Request(*manager);
    Frames(2);
    // The handlers are called by hand, without the service. The first close settles the request as
    // closed and canceled; the reward, second close and display failure then find no open request
    // and must add nothing to the list.
    manager->RewardedVideoAdClosedEvent();
    manager->RewardedVideoAdRewardedEvent();
    manager->RewardedVideoAdClosedEvent();
    manager->RewardedVideoAdShowFailedEvent("AdDisplayFailed");
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"closed", "canceled"}));

    // The manager was told of the close directly, so the service's own advert still has to be
    // taken down before the interstitial half can start.
    service->DismissFullscreenAd();
    Frames(2);
    int closed = 0, failed = 0;
    service->SetDisplayFails(true);
    manager->ShowInterstitial([&] { ++closed; }, [&](const std::string&) { ++failed; }, "game_end",
                              std::nullopt);
    Frames(2);
    // The display failure has already ended this request, so a close arriving now must not run the
    // closed callback as well.
    manager->InterstitialAdClosedEvent();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(closed, 0);
}

// The timeout is bracketed from both sides: 14.9 s is 894 frames and 0.2 s adds 12, which makes
// 15.1 s against a limit of 15. Nobody closes the advert, so only the timeout can end it, and it
// ends as an error without a close.
TEST_F(AdFlowTest, WatchdogEndsAnAdvertThatNeverReportsBack) {
    config->m_showTimeoutSec = 15;
    Start();
    int closed = 0;
    std::vector<std::string> errors;
    ASSERT_TRUE(manager->ShowInterstitial(
        [&] { ++closed; }, [&](const std::string& e) { errors.push_back(e); }, "home", std::nullopt));
    Advance(14.9);
    EXPECT_TRUE(errors.empty());
    Advance(0.2);
    EXPECT_EQ(errors, (std::vector<std::string>{"ShowTimeout"}));
    EXPECT_EQ(service->Overlay(), nullptr) << "the advert is taken off the screen";
    EXPECT_EQ(closed, 0);
    Frames(2);
    EXPECT_TRUE(manager->IsInterstitialAvailable()) << "the next one is loaded";
}

TEST_F(AdFlowTest, MissingRuleRefusesCleanlyAndLaterVideosStillShow) {
    Start();
    Outcome refused;
    // No frames run before the check, so an id that matches no rule has to be refused inside the
    // call itself. The second request shows that the refusal leaves nothing behind that blocks the
    // next video.
    refused.Request(*manager, "nope");
    EXPECT_EQ(refused.calls, (std::vector<std::string>{"error -1"}));
    Outcome empty;
    empty.Request(*manager, "");
    Frames(2);
    EXPECT_EQ(service->OverlayFormat(), AdFormat::Rewarded) << "an empty id means the only rule";
}

TEST_F(AdFlowTest, AmbiguousRulesRaiseOnlyWhereNoIdIsGivenForInterstitials) {
    // A second rule of type Inter joins the fixture's "inter". Without an id there is now no
    // single rule to pick, so the call is refused and logged; naming "inter2" settles it. Null
    // callbacks are accepted in both calls.
    config->m_cooldownConfigs.push_back(
        std::make_shared<Ostrel::Core::Ads::AdCooldownConfig>("inter2", AdType::Inter, 0));
    Start();
    EXPECT_FALSE(manager->ShowInterstitial(nullptr, nullptr, "home", std::nullopt));
    EXPECT_TRUE(Logged("Unable to determine cooldown, specify param cooldownId"));
    EXPECT_TRUE(manager->ShowInterstitial(nullptr, nullptr, "home", "inter2"));
}

TEST_F(AdFlowTest, RewardedCloseRestartsInterstitialCooldown) {
    // Index 0 is the "inter" rule from the fixture's SetUp.
    config->m_cooldownConfigs[0]->m_cooldown = 30;
    Start();
    // The cooldown also runs from start-up, so it has to pass once before the video's effect on it
    // can be seen.
    Advance(30.1);
    ASSERT_TRUE(manager->IsInterstitialAvailable());
    Outcome outcome;
    outcome.Request(*manager);
    Frames(2);
    // Even a skipped video restarts the 30 s: the interstitial that was available a moment ago is
    // refused, and it is available again only after another 30.1 s.
    Overlay().Closed(true);
    Frames(2);
    EXPECT_FALSE(manager->ShowInterstitial(nullptr, nullptr, "home", std::nullopt));
    EXPECT_TRUE(Logged("Interstitial Cooldown"));
    Advance(30.1);
    EXPECT_TRUE(manager->IsInterstitialAvailable());
}

TEST_F(AdFlowTest, EmptySdkKeyMeansNoAdvertsAndEveryRequestEnds) {
    // The key has to be cleared before Start, which is where the SDK is initialised. A rewarded
    // request must still end with an error so that its caller is not left waiting.
    config->m_keys.m_maxSdkKey.clear();
    Start();
    Advance(2);
    EXPECT_TRUE(Logged("Applovin max sdk key is empty"));
    EXPECT_FALSE(manager->IsRewardedVideoAvailable());
    Outcome outcome;
    outcome.Request(*manager);
    EXPECT_EQ(outcome.calls, (std::vector<std::string>{"error -1"}));
    EXPECT_FALSE(manager->ShowInterstitial(nullptr, nullptr, "home", std::nullopt));
    EXPECT_FALSE(manager->DisplayBanner());
}

TEST_F(AdFlowTest, SharingStatusReachesTheServiceOnceItIsUp) {
    using Status = Ostrel::Core::Platform::Analytics::AnalyticsStatus;
    Start();
    EXPECT_TRUE(service->HasUserConsent());
    EXPECT_FALSE(service->DoNotSell());
    // Consent and do-not-sell are checked as a pair, since one choice of the player has to set
    // both, in opposite senses.
    manager->OnShareAdsDataValueSet(Status::Disabled);
    EXPECT_FALSE(service->HasUserConsent());
    EXPECT_TRUE(service->DoNotSell());
    manager->OnShareAdsDataValueSet(Status::Awaiting);
    EXPECT_TRUE(service->HasUserConsent()) << "awaiting counts as sharing";
}

TEST_F(AdFlowTest, NoAdsPreferenceRefusesInterstitialSilently) {
    Start();
    prefs->SetInt("no_ads", 1);
    // Events from the start-up are dropped, so that whatever is found afterwards came from the
    // refused call.
    analytics.events.clear();
    int calls = 0;
    EXPECT_FALSE(manager->ShowInterstitial([&] { ++calls; }, nullptr, "home", std::nullopt));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AdFlowTest, BannerWishShownWhenTheBannerArrives) {
    // With 1 s of latency the service needs one second to come up and another to load the banner,
    // so the 2.2 s below cover both. The refused calls return false but the wish is remembered,
    // and the banner appears without being asked for again.
    service->SetLatency(1);
    Start();
    // Asked before the service is up (1 s), loaded a second later.
    EXPECT_FALSE(manager->DisplayBanner());
    EXPECT_FALSE(manager->DisplayBanner());
    Advance(2.2);
    EXPECT_TRUE(service->BannerShown());
    manager->HideBanner();
    EXPECT_FALSE(service->BannerShown());
    // Hiding keeps the banner loaded, so this time the call succeeds at once.
    EXPECT_TRUE(manager->DisplayBanner());
    EXPECT_TRUE(service->BannerShown());
}

// State checker: under showing, the 0.5 s guard, availability.
struct CheckerCase {
    bool underShowing;
    double sinceEnd; // seconds since the last video ended; < 0: none yet
    // False means that the rewarded format never fills.
    bool loaded;
    CantShow reason;
};

class StateCheckerTable : public AdsFixture, public testing::WithParamInterface<CheckerCase> {};

TEST_P(StateCheckerTable, Reason) {
    const auto& c = GetParam();
    // Set before Start, because Start runs the first loads.
    if (!c.loaded) service->SetFill(AdFormat::Rewarded, FillPattern(false));
    Start();
    Advance(1);
    if (c.sinceEnd >= 0) {
        // Marks the end of a video. The guard is then measured from here: 0.3 s (18 frames) falls
        // inside it and 0.6 s (36 frames) is past it.
        checker.RewardVideoCallback();
        Advance(c.sinceEnd);
    }
    // Set last, after the clock has run, so that the checker is asked in exactly this state.
    checker.IsUnderShowing = c.underShowing;
    EXPECT_EQ(checker.GetCantShow(), c.reason);
    analytics.events.clear();
    // The yes-or-no answer must agree with the reason, and only a missing advert is reported to
    // analytics; a refusal by the timer or by a running advert sends nothing.
    EXPECT_EQ(checker.IsAdsAvailable("more_hint"), c.reason == CantShow::None);
    EXPECT_EQ(analytics.events.size(), c.reason == CantShow::NotAvailable ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StateCheckerTable,
                         testing::Values(CheckerCase{false, -1, true, CantShow::None},
                                         CheckerCase{true, -1, true, CantShow::UnderShowing},
                                         CheckerCase{false, -1, false, CantShow::NotAvailable},
                                         CheckerCase{false, 0.3, true, CantShow::Timer},
                                         CheckerCase{false, 0.6, true, CantShow::None},
                                         CheckerCase{false, 0.6, false, CantShow::NotAvailable}));

} // namespace
} // namespace AdsTest
