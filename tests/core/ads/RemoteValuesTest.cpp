/*
 * Checks how fetched remote texts become ad settings, and that a text which is refused leaves the
 * earlier value in place. Each case runs two fetches through one mapper: a good one that sets
 * known values, then the case's own texts. The provider is a pair of maps, one for the remote
 * texts and one for the fallback that a refused text returns to.
 */
#include "core/Ads/Applovin/ApplovinAdConfig.h"
#include "core/RemoteConfigs/FirebaseRemoteConfigsMapper.h"
#include "core/RemoteConfigs/IRemoteConfigsProvider.h"

#include <gtest/gtest.h>

#include <map>

namespace AdsTest {
namespace {

using Ostrel::Core::Ads::AdCooldownConfig;
using Ostrel::Core::Ads::BannerPosition;

// Remote texts by key; the last good value of a key is what a refused text falls back to.
struct Provider final : Modules::Core::Scripts::RemoteConfigs::IRemoteConfigsProvider {
    bool IsReady() const override { return true; }
    // A key that was not fetched reads as an empty text, which is how the mapper meets a missing
    // value.
    std::string GetConfig(const std::string& key) const override {
        const auto found = remote.find(key);
        return found == remote.end() ? std::string() : found->second;
    }
    // The fallback is kept apart from the remote texts, so replacing those between fetches does
    // not lose it.
    void SetDefaultValue(const std::string& key, const std::string& value) override { lastGood[key] = value; }
    std::string GetDefaultConfig(const std::string& key) const override {
        const auto found = lastGood.find(key);
        return found == lastGood.end() ? std::string() : found->second;
    }
    void HandleRemoteConfigIssue(const std::string& name, const std::string&, const std::string&) override {
        issues.push_back(name);
    }
    std::map<std::string, std::string> remote, lastGood;
    std::vector<std::string> issues;
};

struct RemoteCase {
    std::string cooldown;            // "ad_cooldown_value_inter"
    std::string position;            // "banner_position"
    float expectedCooldown;          // previous: 60
    BannerPosition expectedPosition; // previous: Top
};

class RemoteValuesTable : public testing::TestWithParam<RemoteCase> {};

TEST_P(RemoteValuesTable, ApplyOrKeepThePrevious) {
    const auto& c = GetParam();
    Provider provider;
    Modules::Core::Scripts::RemoteConfigs::FirebaseRemoteConfigsMapper mapper([&] { return &provider; });
    Ostrel::Ads::Applovin::ApplovinAdConfig config;
    // Starts at 10, so a result of 60 can only come from the first fetch and not from the
    // constructor.
    AdCooldownConfig rule("inter", Modules::Core::Platform::Enum::AdType::Inter, 10);
    // A first good fetch, then the case's values.
    provider.remote = {{"ad_cooldown_value_inter", "60"},
                       {"banner_position", "Top"},
                       {"reset_inters_cooldown_after_reward_video", "false"}};
    mapper.SetRemoteConfigsValue(config);
    mapper.SetRemoteConfigsValue(rule);
    // Replaces the whole map, which also removes the reset key; its earlier "false" must then
    // survive, as the last check shows.
    provider.remote = {{"ad_cooldown_value_inter", c.cooldown}, {"banner_position", c.position}};
    mapper.SetRemoteConfigsValue(config);
    mapper.SetRemoteConfigsValue(rule);
    EXPECT_FLOAT_EQ(rule.Cooldown(), c.expectedCooldown);
    EXPECT_EQ(config.BannerPosition(), c.expectedPosition);
    EXPECT_FALSE(config.ResetIntersAfterRewardVideo());
}

// A cooldown is accepted from 0 to 3600 with both ends included, so 3601 and -1 keep the earlier
// 60, as does "nan". A position may be a name in exact case or the number 1 or 2; "0", "3" and
// "bottom" are refused and leave Top.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteValuesTable,
                         testing::Values(RemoteCase{"0", "Bottom", 0, BannerPosition::Bottom},
                                         RemoteCase{"3600", "2", 3600, BannerPosition::Bottom},
                                         RemoteCase{"12.5", "1", 12.5f, BannerPosition::Top},
                                         RemoteCase{"3601", "3", 60, BannerPosition::Top},
                                         RemoteCase{"-1", "0", 60, BannerPosition::Top},
                                         RemoteCase{"nan", "bottom", 60, BannerPosition::Top}));

} // namespace
} // namespace AdsTest
