/*
 * Checks how ad revenue is gathered into batches and sent as one summed event. Values go in
 * through the sender, either directly or from an advert's own impression; a full batch is sent at
 * once and a partial one when the application pauses. The count left over is compared both in
 * memory and in the preference file, so a batch must be neither lost nor sent twice after a crash.
 */
#include "tests/core/ads/AdsFixture.h"

#include "engine/Rx/ApplicationPause.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace AdsTest {
namespace {

// Must equal the key the cache is stored under; otherwise the stored count would read as 0.
const std::string CacheKey = "Ostrel.Ads.Applovin.Models.RoasCacheStorage";

struct BatchCase {
    std::vector<double> revenues;
    bool pause;               // the application goes to the background afterwards
    std::vector<double> sent; // the "af_revenue" of each batch sent
    int cachedCount;
};

class RoasBatchTable : public AdsFixture, public testing::WithParamInterface<BatchCase> {
protected:
    std::vector<double> Sent() const {
        std::vector<double> sent;
        // The revenue is expected as the event's first parameter and as a double; a different
        // order or type throws and fails the test.
        for (const auto& e : analytics.events)
            if (e.name == "ad_impression_roas_value")
                sent.push_back(std::get<double>(e.parameters.at(0).second));
        return sent;
    }
};

TEST_P(RoasBatchTable, SendsFullBatchesAndWhatIsLeftOnPause) {
    const auto& c = GetParam();
    config->m_adImpressionRoasValueCacheCount = 3;
    Start();
    for (double revenue : c.revenues)
        sender->AddEvent(revenue);
    if (c.pause) Engine::Rx::ApplicationPause().OnNext(true);
    const auto sent = Sent();
    // Stops here on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(sent.size(), c.sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_NEAR(sent[i], c.sent[i], 1e-9);
    EXPECT_EQ(cache.Data.EventsCount, c.cachedCount);
    // Committed: a store opened afresh on the same file (as after a crash) holds the same cache.
    Engine::Prefs::SetCurrent(nullptr);
    prefs.reset();
    Engine::Prefs reopened(dir / "prefs.db");
    const auto text = reopened.GetString(CacheKey);
    // No stored text counts as an empty cache.
    const int stored = text.empty() ? 0 : nlohmann::ordered_json::parse(text).at("EventsCount").get<int>();
    EXPECT_EQ(stored, c.cachedCount);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, RoasBatchTable,
                         testing::Values(BatchCase{{0.01, 0.02}, false, {}, 2},
                                         BatchCase{{0.01, 0.02}, true, {0.03}, 0},
                                         BatchCase{{0.01, 0.02, 0.04}, false, {0.07}, 0},
                                         BatchCase{{0.01, 0.02, 0.04, 0.5}, true, {0.07, 0.5}, 0},
                                         // Rounded to 5 places, ties to even, summed exactly.
                                         BatchCase{{0.000015, 0.000025, 0.1}, false, {0.10004}, 0},
                                         // Refused values change nothing.
                                         BatchCase{{NaN, -0.01, Inf, 0.01}, true, {0.01}, 0},
                                         BatchCase{{}, true, {}, 0}));

// Shares the table's fixture but runs once without a parameter, so GetParam must not be used here.
// The batch size is left at its default.
TEST_F(RoasBatchTable, PauseDuringAFullScreenAdvertKeepsTheBatch) {
    Start();
    sender->AddEvent(0.01);
    manager->ShowInterstitial(nullptr, nullptr, "home", std::nullopt);
    // Lets the advert appear and report its revenue, which makes the second cached event. The
    // pause then comes while it is still on screen and must not send the batch.
    Frames(2);
    Engine::Rx::ApplicationPause().OnNext(true);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(cache.Data.EventsCount, 2) << "the advert's own impression joined the cache";
}

TEST_F(RoasBatchTable, BannerRevenueReportedButKeptOutOfTheBatch) {
    Start();
    manager->DisplayBanner();
    Frames(3);
    ASSERT_TRUE(service->BannerShown());
    // The impression is still reported to analytics under three names, but adds nothing to the
    // batch.
    EXPECT_EQ(cache.Data.EventsCount, 0);
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"ad_impression", "ad_impression_show_max", "max_ad_impression"}));
}

} // namespace
} // namespace AdsTest
