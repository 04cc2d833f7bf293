/*
 * Measures when failed ad loads are tried again. Listen notes the clock at each answer of a
 * format, whether failure or fill, and Gaps runs the clock and returns the distances between those
 * answers. Listeners are attached before Start(false), which runs no frames, so the first answer
 * falls inside the measured window.
 */
#include "tests/core/ads/AdsFixture.h"

#include <cmath>

namespace AdsTest {
namespace {

class RetryTest : public AdsFixture {
protected:
    // Seconds between successive answers to the format's loads over the next `seconds`.
    void Listen(AdFormat format) {
        service->For(format).LoadFailed.Add([this](auto&&...) { answers.push_back(Engine::Time::Now()); });
        service->For(format).Loaded.Add([this](auto&&...) { answers.push_back(Engine::Time::Now()); });
    }
    std::vector<double> Gaps(double seconds) {
        // Only answers inside this window count, so n answers give n - 1 gaps. Rounding to whole
        // seconds removes the odd frame.
        answers.clear();
        Advance(seconds);
        std::vector<double> gaps;
        for (std::size_t i = 1; i < answers.size(); ++i)
            gaps.push_back(std::round(answers[i] - answers[i - 1]));
        return gaps;
    }
    std::vector<double> answers;
};

TEST_F(RetryTest, FailedLoadsRetryAfterDoublingDelaysCappedAt64Seconds) {
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(Services::Ads::AdFormatName(format));
        // The framework has already run SetUp once. Rebuilding gives each format a fresh service,
        // without the previous round's fill pattern or listener.
        TearDown();
        SetUp();
        service->SetFill(format, FillPattern(false));
        Listen(format);
        Start(false);
        // The gaps add up to 190 s. The next retry would come at 254 s, just outside the 250 s
        // window.
        EXPECT_EQ(Gaps(250), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    }
}

TEST_F(RetryTest, SuccessStartsTheDelaysAgain) {
    service->SetFill(AdFormat::Interstitial, *FillPattern::Parse("nofill,nofill,nofill,fill"));
    Listen(AdFormat::Interstitial);
    Start(false);
    // 3 failures, then a fill: retries after 2, 4, 8; the showing consumes it and the next load
    // fails again, retried after 2 s.
    EXPECT_EQ(Gaps(15), (std::vector<double>{2, 4, 8}));
    ASSERT_TRUE(manager->ShowInterstitial(nullptr, nullptr, "home", std::nullopt));
    Frames(2);
    Advance(5.1);
    service->Overlay()->BackPressed();
    // Had the fill not reset the count, the delay after 2, 4 and 8 would be 16 s and this window
    // would hold no gap.
    EXPECT_EQ(Gaps(3), (std::vector<double>{2}));
}

TEST_F(RetryTest, InterstitialRetriesStopAtTheLimit) {
    // With a limit of 0 the first load is still made but never repeated, so there is no second
    // answer to form a gap.
    config->m_interstitialReloadMaxAttempts = 0;
    service->SetFill(AdFormat::Interstitial, FillPattern(false));
    Listen(AdFormat::Interstitial);
    Start(false);
    EXPECT_EQ(Gaps(100), std::vector<double>{});
    EXPECT_TRUE(Logged("Max interstitial reload attempts reached"));
}

TEST_F(RetryTest, OfflineLoadsWaitForTheNetworkWithoutPilingUp) {
    reachability->online = false;
    service->SetConnectivity([this] { return reachability->online; });
    Start(false);
    // Counts answers to interstitial loads, failed or filled.
    int requests = 0;
    service->For(AdFormat::Interstitial).LoadFailed.Add([&](auto&&...) { ++requests; });
    service->For(AdFormat::Interstitial).Loaded.Add([&](auto&&...) { ++requests; });
    Advance(1);
    // Many windows asking while offline start no further loads.
    for (int i = 0; i < 5; ++i)
        manager->DisplayBanner();
    Advance(25);
    EXPECT_EQ(requests, 0) << "the interstitial load waits for the network";
    EXPECT_FALSE(manager->IsRewardedVideoAvailable());
    reachability->online = true;
    Advance(10.1);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(manager->IsInterstitialAvailable());
    // The rewarded retry may be sitting in its longest delay of 64 s, so 70 s is enough for it to
    // come round.
    Advance(70);
    EXPECT_TRUE(manager->IsRewardedVideoAvailable()) << "the rewarded retry went on once online";
    EXPECT_TRUE(manager->IsBannerLoaded());
}

} // namespace
} // namespace AdsTest
