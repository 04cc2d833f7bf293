/*
 * Checks the built-in remote configuration: the names and order of the keys, the default of each
 * one, and what the manager hands out when no server answers. The fixture installs settings with
 * local addresses before each test, because several defaults are put together from them, and puts
 * empty settings back afterwards. The last test passes the same defaults by name to
 * RemoteConfigManager::Init and reads them back by key, before and after the cloud client becomes
 * ready.
 */
#include "game/RemoteConfig/RemoteConfigDefaults.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Settings.h"
#include "framework/Gifts/GiftConfig.h"
#include "services/Cloud/RemoteConfigClient.h"

#include <gtest/gtest.h>

using Quadrix::RemoteConfigDefaults;
using Quadrix::RemoteKey;
using VxCore::RemoteConfigManager;

namespace {

class RemoteKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in place before Values() is called. The content server address ends in a slash,
        // and the expected content_url is that text with storage/images/ behind it; levels_url has
        // QX/ there instead.
        Engine::Settings::SetCurrent(Engine::Settings::FromText(
            R"({"content_server_url": "http://127.0.0.1:9/", "privacy_url": "http://127.0.0.1:9/p.html",
                "terms_url": "http://127.0.0.1:9/t.html"})",
            "test settings"));
    }
    void TearDown() override { Engine::Settings::SetCurrent(Engine::Settings()); }
};

TEST_F(RemoteKeyTest, KeyNamesAreTheMemberNamesInOrder) {
    std::vector<std::string_view> names;
    for (const auto key : Quadrix::AllRemoteKeys) {
        // The count of names gathered so far is the number expected next: the first key must be 0,
        // the second 1, up to gift_config at 13. A gap or a swapped pair fails here.
        EXPECT_EQ(static_cast<int>(key), static_cast<int>(names.size()));
        names.push_back(ToString(key));
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{
                         "ads_inter_delay", "ads_inter_ignore", "ads_inter_start", "content_url",
                         "count_hint", "count_hint_for_reward", "count_lives", "levels_count", "levels_url",
                         "levels_version", "privacy_link", "start_levels", "terms_link", "gift_config"}));
}

TEST_F(RemoteKeyTest, DefaultsCoverEveryKeyWithAddressesFromSettings) {
    using Value = RemoteConfigDefaults::Value;
    const auto values = RemoteConfigDefaults::Values();
    const std::map<RemoteKey, Value> expected = {
        {RemoteKey::ads_inter_delay, 60},
        {RemoteKey::ads_inter_ignore, std::string()},
        {RemoteKey::ads_inter_start, 5},
        {RemoteKey::content_url, std::string("http://127.0.0.1:9/storage/images/")},
        {RemoteKey::count_hint, 5},
        {RemoteKey::count_hint_for_reward, 1},
        {RemoteKey::count_lives, 3},
        {RemoteKey::levels_count, 300},
        {RemoteKey::levels_url, std::string("http://127.0.0.1:9/QX/")},
        {RemoteKey::levels_version, std::string("1.0")},
        {RemoteKey::privacy_link, std::string("http://127.0.0.1:9/p.html")},
        {RemoteKey::start_levels, std::string()},
        {RemoteKey::terms_link, std::string("http://127.0.0.1:9/t.html")},
        {RemoteKey::gift_config,
         std::string(R"({"stages":[{"l":4,"p":10,"t":0,"c":2},{"l":9,"p":10,"t":0,"c":5}]})")}};
    EXPECT_EQ(values, expected);
    // The same defaults keyed by text, which is the form Init takes in the next test.
    EXPECT_EQ(RemoteConfigDefaults::ValuesByName().at("levels_count"), Value(300));

    std::string error;
    const auto gifts =
        VxCore::Gifts::GiftConfig::Parse(std::get<std::string>(values.at(RemoteKey::gift_config)), error);
    ASSERT_TRUE(gifts) << error;
    EXPECT_EQ(gifts->Stages.size(), 2u);
}

TEST_F(RemoteKeyTest, LevelsCountIsThreeHundredFromInitialisationOn) {
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
    RemoteConfigManager::Reset();
    // The request function drops its callback, so no response reaches the client through it and
    // the values read below come from the defaults.
    auto owned = std::make_unique<Services::Cloud::RemoteConfigClient>(
        [](std::function<void(const Engine::Http::HttpResponse&)>) {});
    // Taken before the move. Ownership passes on, but the object stays at its address, so the
    // reference still works for SetReady.
    auto& client = *owned;
    Services::Cloud::RemoteConfigClient::SetDefaultInstance(std::move(owned));

    RemoteConfigManager::Init(RemoteConfigDefaults::ValuesByName());
    runtime.Tick();
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::levels_count), 300)
        << "before the cloud services are ready";
    client.SetReady(true);
    for (int i = 0; i < 3; ++i)
        runtime.Tick();
    EXPECT_TRUE(RemoteConfigManager::Initialized());
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::levels_count), 300);
    EXPECT_EQ(RemoteConfigManager::GetString(RemoteKey::levels_url), "http://127.0.0.1:9/QX/");
    EXPECT_FALSE(RemoteConfigManager::GetBool(RemoteKey::count_lives)) << "3 is not a boolean";

    // The manager, the client and the log sink are static state that would otherwise carry over
    // into later tests.
    RemoteConfigManager::Reset();
    Services::Cloud::RemoteConfigClient::SetDefaultInstance(nullptr);
    Engine::Log::ResetSink();
}

} // namespace
