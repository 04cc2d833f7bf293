/*
 * Drives the remote configuration manager through start, fetch and answer without a network. The
 * client's transport is a lambda that stores the completion callback in a list, so a test sees a
 * started fetch as an entry there and decides itself when and how it is answered. InitReady leaves
 * one fetch in flight, Answer completes it, and the frames run afterwards let the manager act on
 * the result. The manager and the default client are shared by the whole process, so set-up and
 * tear-down both reset them.
 */
#include "framework/RemoteConfig/RemoteConfigManager.h"

#include "services/Cloud/RemoteConfigClient.h"
#include "tests/support/ClockFixture.h"

using Engine::Http::HttpResponse;
using Engine::Http::HttpResult;
using Services::Cloud::RemoteConfigClient;
using VxCore::RemoteConfigManager;

namespace {

class RemoteConfigManagerTest : public ClockFixture {
protected:
    std::vector<std::function<void(const HttpResponse&)>> pending;
    // Not owned here: the default instance owns the client, so the pointer is good only until
    // TearDown replaces that instance.
    RemoteConfigClient* client = nullptr;
    const std::map<std::string, RemoteConfigManager::DefaultValue> defaults = {
        {"levels_count", 300}, {"levels_version", std::string("1.0")}, {"flag", std::string("true")}};

    void SetUp() override {
        RemoteConfigManager::Reset();
        auto owned = std::make_unique<RemoteConfigClient>(
            [this](std::function<void(const HttpResponse&)> done) { pending.push_back(std::move(done)); });
        client = owned.get();
        RemoteConfigClient::SetDefaultInstance(std::move(owned));
    }
    void TearDown() override {
        RemoteConfigManager::Reset();
        RemoteConfigClient::SetDefaultInstance(nullptr);
    }
    void Answer(HttpResult result, std::string body) {
        // A failed assertion leaves only this helper, not the test that called it, so later
        // expectations would still run and fail too.
        ASSERT_EQ(pending.size(), 1u);
        HttpResponse response;
        response.result = result;
        response.body = std::move(body);
        // The callback is moved out and the list emptied before the call, so that a fetch started
        // from inside the callback stays in the list instead of being cleared with the old one.
        auto done = std::move(pending.front());
        pending.clear();
        done(response);
    }
    // Initialised with a fetch in flight.
    void InitReady() {
        client->SetReady(true);
        RemoteConfigManager::Init(defaults);
        Frames(3);
        ASSERT_TRUE(RemoteConfigManager::Initialized());
    }
};

TEST_F(RemoteConfigManagerTest, DefaultsHoldBeforeTheCloudServicesAreReady) {
    RemoteConfigManager::Init(defaults);
    Frames(30);
    EXPECT_TRUE(RemoteConfigManager::Initialized())
        << "the built-in values do not wait for the cloud services";
    EXPECT_EQ(RemoteConfigManager::GetInt("levels_count"), 300);
    EXPECT_EQ(RemoteConfigManager::GetString("levels_version"), "1.0");
    EXPECT_TRUE(RemoteConfigManager::GetBool("flag"));
    EXPECT_TRUE(pending.empty()) << "no fetch before readiness";

    client->SetReady(true);
    Frames(3);
    EXPECT_TRUE(RemoteConfigManager::Initialized());
    EXPECT_EQ(RemoteConfigManager::GetInt("levels_count"), 300);
    EXPECT_EQ(RemoteConfigManager::GetString("levels_version"), "1.0");
    EXPECT_TRUE(RemoteConfigManager::GetBool("flag"));
    EXPECT_EQ(pending.size(), 1u) << "one fetch starts once initialised";
    EXPECT_FALSE(RemoteConfigManager::Fetched());
}

TEST_F(RemoteConfigManagerTest, OnFetchedIsRaisedBeforeTheValuesAreActivated) {
    InitReady();
    std::vector<int> seenByHandler;
    bool fetchedDuringHandler = true;
    // Starts as true so that the later check for false also proves that the handler ran.
    RemoteConfigManager::OnFetched.Add([&] {
        seenByHandler.push_back(RemoteConfigManager::GetInt("levels_count"));
        fetchedDuringHandler = RemoteConfigManager::Fetched();
    });
    Answer(HttpResult::Success, R"({"levels_count": 450})");
    Frames(3);
    EXPECT_EQ(seenByHandler, std::vector<int>{300});
    EXPECT_FALSE(fetchedDuringHandler);
    EXPECT_TRUE(RemoteConfigManager::Fetched());
    EXPECT_EQ(RemoteConfigManager::GetInt("levels_count"), 450);
}

TEST_F(RemoteConfigManagerTest, FailedFetchRaisesNothingAndKeepsTheActiveValues) {
    for (auto [result, body] :
         {std::pair{HttpResult::ConnectionError, ""}, {HttpResult::Success, "not json"}}) {
        // The second round must begin with an uninitialised manager, or its result would be mixed
        // with what the first failure left behind.
        RemoteConfigManager::Reset();
        InitReady();
        int raised = 0;
        RemoteConfigManager::OnFetched.Add([&] { ++raised; });
        Answer(result, body);
        Frames(3);
        EXPECT_EQ(raised, 0) << body;
        EXPECT_FALSE(RemoteConfigManager::Fetched()) << body;
        EXPECT_EQ(RemoteConfigManager::GetInt("levels_count"), 300) << body;
    }
    errors.clear(); // the refused document is logged; what matters here is what the game reads
}

TEST_F(RemoteConfigManagerTest, ReadsConvertOrFallBack) {
    InitReady();
    Answer(
        HttpResult::Success,
        R"({"wide": 4294967297, "negative": "-5", "word": "abc", "one": "1", "upper": "TRUE", "frac": "2.5"})");
    Frames(3);
    // The wide number is 2^32 + 1 and keeps its low 32 bits, hence 1. A fraction reads as 0, not
    // as 2, just like a word or a missing key. For the boolean, "1" and "TRUE" count as true,
    // while -5 and the wide number do not, though they are not zero.
    const std::tuple<const char*, int, bool> cases[] = {
        {"wide", 1, false}, {"negative", -5, false}, {"word", 0, false},   {"one", 1, true},
        {"upper", 0, true}, {"frac", 0, false},      {"missing", 0, false}};
    for (const auto& [key, asInt, asBool] : cases) {
        EXPECT_EQ(RemoteConfigManager::GetInt(key), asInt) << key;
        EXPECT_EQ(RemoteConfigManager::GetBool(key), asBool) << key;
    }
    EXPECT_EQ(RemoteConfigManager::GetString("word"), "abc");
}

TEST_F(RemoteConfigManagerTest, ResetDropsAPendingInit) {
    RemoteConfigManager::Init(defaults);
    Frames(2);
    RemoteConfigManager::Reset();
    // Readiness comes only after the reset, so a wait left over from Init would show itself now,
    // as an initialised manager or a started fetch.
    client->SetReady(true);
    Frames(5);
    EXPECT_FALSE(RemoteConfigManager::Initialized());
    EXPECT_TRUE(pending.empty());
}

} // namespace
