/*
 * Takes the remote config client through its stages: defaults, a fetch whose values wait aside,
 * and an activation that makes them readable. Most tests use a scripted transport that holds each
 * request until the test answers it, so the state between request and answer can be checked. Two
 * tests use real HTTP against a loopback server and tick the runtime until the fetch completes.
 * The last one gives the client a file and checks that activated values are there for the next
 * client.
 */
#include "services/Cloud/RemoteConfigClient.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"

#include "../../engine/io/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using Engine::Http::HttpResponse;
using Engine::Http::HttpResult;
using Services::Cloud::RemoteConfigClient;
using Status = RemoteConfigClient::LastFetchStatus;

namespace {

// A transport that answers only when the test says so, as a slow network would.
struct ScriptedTransport {
    // Callbacks of requests not yet answered, oldest first; Answer serves them in that order.
    std::vector<std::function<void(const HttpResponse&)>> pending;
    int requests = 0;

    // The returned function keeps a pointer to this object, so the object must outlive each client
    // built from it and must not move. The fixture declares it before the client for that reason.
    RemoteConfigClient::Transport Make() {
        return [this](std::function<void(const HttpResponse&)> done) {
            ++requests;
            pending.push_back(std::move(done));
        };
    }
    void Answer(HttpResult result, std::string body = "", long status = 200) {
        ASSERT_FALSE(pending.empty());
        // The callback is taken off the list before it is called, so a callback that starts
        // another fetch can add to the list without disturbing this one.
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        HttpResponse response;
        response.result = result;
        response.status = status;
        response.body = std::move(body);
        if (result != HttpResult::Success) response.error = "scripted failure";
        done(response);
    }
};

class RemoteConfigClientTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    ScriptedTransport transport;
    RemoteConfigClient client{transport.Make()};
    // Declared last and so destroyed first; TearDown has restored the default sink by then, so no
    // message can reach a dead vector.
    std::vector<std::pair<Engine::Log::Level, std::string>> logged;

    void SetUp() override {
        Engine::Log::SetSink(
            [this](Engine::Log::Level l, const std::string& t) { logged.emplace_back(l, t); });
    }
    void TearDown() override { Engine::Log::ResetSink(); }

    // Runs a fetch answered with `body` and activates it.
    void FetchAndActivate(const std::string& body) {
        // An expiry of zero forces a request even after an earlier success, so there is a pending
        // callback for Answer to take.
        auto fetch = client.FetchAsync(0);
        transport.Answer(HttpResult::Success, body);
        ASSERT_TRUE(fetch.IsCompleted() && !fetch.IsFaulted());
        client.ActivateAsync();
    }
};

TEST_F(RemoteConfigClientTest, ReadsDefaultsUntilFetchedValuesAreActivated) {
    client.SetDefaultsAsync({{"levels_count", "300"}, {"levels_version", "1.0"}});
    EXPECT_EQ(client.GetLong("levels_count"), 300);

    auto fetch = client.FetchAsync(0);
    EXPECT_EQ(client.LastFetch(), Status::Pending);
    EXPECT_FALSE(fetch.IsCompleted()) << "no answer yet";
    // Answer runs the callback before it returns, so the fetch is complete on the next line
    // without a tick.
    transport.Answer(HttpResult::Success,
                     R"({"levels_count": 450, "flag": true, "cfg": {"a": [1]}, "gone": null})");
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(fetch.IsFaulted());
    EXPECT_EQ(client.LastFetch(), Status::Success);
    EXPECT_EQ(client.GetLong("levels_count"), 300) << "fetched values wait for activation";

    auto activated = client.ActivateAsync();
    EXPECT_TRUE(activated.Result());
    EXPECT_EQ(client.GetLong("levels_count"), 450);
    EXPECT_EQ(client.GetString("levels_version"), "1.0") << "keys the server leaves out keep their defaults";
    EXPECT_EQ(client.GetBoolean("flag"), true);
    // A nested object is read back as compact JSON text, without the space that the answer had
    // after the colon.
    EXPECT_EQ(client.GetString("cfg"), R"({"a":[1]})");
    // A JSON null reads as an empty string, just like a key that was never there.
    EXPECT_EQ(client.GetString("gone"), "");
    EXPECT_FALSE(client.ActivateAsync().Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigClientTest, FailedOrUnreadableAnswersAreFailedFetches) {
    client.SetDefaultsAsync({{"levels_count", "300"}});
    // Two transport failures, then three successful transfers with unusable bodies: cut off, an
    // array instead of an object, and empty. The protocol error carries valid JSON on purpose: its
    // value 1 must not replace the default 300.
    const std::pair<HttpResult, const char*> answers[] = {
        {HttpResult::ConnectionError, ""},
        {HttpResult::ProtocolError, "{\"levels_count\": 1}"},
        {HttpResult::Success, "{\"levels_count\": "},
        {HttpResult::Success, "[1, 2]"},
        {HttpResult::Success, ""}};
    for (const auto& [result, body] : answers) {
        // Emptied for each answer, because the check below expects exactly one message from this
        // round.
        logged.clear();
        auto fetch = client.FetchAsync(0);
        transport.Answer(result, body);
        EXPECT_TRUE(fetch.IsFaulted()) << body;
        EXPECT_THROW(fetch.Result(), RemoteConfigClient::FetchError);
        EXPECT_EQ(client.LastFetch(), Status::Failure);
        EXPECT_FALSE(client.ActivateAsync().Result());
        EXPECT_EQ(client.GetLong("levels_count"), 300);
        // Only here did the transport succeed, so the client itself has to report that the body
        // was unusable. For transport failures the log is left unchecked.
        if (result == HttpResult::Success) {
            ASSERT_EQ(logged.size(), 1u) << body;
            EXPECT_EQ(logged[0].first, Engine::Log::Level::Error);
        }
    }
}

TEST_F(RemoteConfigClientTest, CacheExpiryDecidesWhetherTheServerIsAsked) {
    FetchAndActivate(R"({"k": "1"})");
    EXPECT_EQ(transport.requests, 1);
    auto cached = client.FetchAsync(3600);
    EXPECT_TRUE(cached.IsCompleted() && !cached.IsFaulted());
    EXPECT_EQ(transport.requests, 1) << "a young successful fetch serves from the cache";
    // This request is never answered; the test only counts that it was made.
    client.FetchAsync(0);
    EXPECT_EQ(transport.requests, 2) << "expiry zero always asks";
}

TEST_F(RemoteConfigClientTest, ConvertsValuesOrAnswersNone) {
    FetchAndActivate(R"({"n": " -12 ", "plus": "+7", "big": 9000000000, "frac": 1.5, "word": "abc",
                         "t": "YES", "f": "off", "one": 1, "empty": ""})");
    // Each row gives the expected integer and the expected boolean. Spaces around a number and a
    // leading plus are accepted, a fraction is not cut to an integer, and 9000000000 needs more
    // than 32 bits. Words for true and false match in any case tried here, and 1 is valid as both
    // kinds. An empty or unknown value is false as a boolean but has no integer.
    const std::tuple<const char*, std::optional<std::int64_t>, std::optional<bool>> cases[] = {
        {"n", -12, std::nullopt},
        {"plus", 7, std::nullopt},
        {"big", 9000000000, std::nullopt},
        {"frac", std::nullopt, std::nullopt},
        {"word", std::nullopt, std::nullopt},
        {"t", std::nullopt, true},
        {"f", std::nullopt, false},
        {"one", 1, true},
        {"empty", std::nullopt, false},
        {"unknown", std::nullopt, false}};
    for (const auto& [key, asLong, asBool] : cases) {
        EXPECT_EQ(client.GetLong(key), asLong) << key;
        EXPECT_EQ(client.GetBoolean(key), asBool) << key;
    }
}

TEST(RemoteConfigClientHttp, FetchesTheDocumentFromTheConfiguredUrl) {
    // The system clock is used because a real transfer takes real time.
    Engine::Runtime runtime{std::make_unique<Engine::SystemClock>()};
    LoopbackServer server(
        [](const std::string&) { return LoopbackServer::Response(200, R"({"levels_count": "120"})"); });
    RemoteConfigClient client(RemoteConfigClient::HttpTransport(server.Url("/remote-config.json"), 5));
    auto fetch = client.FetchAsync(0);
    // Real frames until the answer is in; the bound only guards against a hang.
    for (int i = 0; i < 20000 && !fetch.IsCompleted(); ++i) {
        runtime.Tick();
        if (!fetch.IsCompleted()) usleep(1000);
    }
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_FALSE(fetch.IsFaulted());
    client.ActivateAsync();
    EXPECT_EQ(client.GetLong("levels_count"), 120);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // request line as a prefix.
    EXPECT_EQ(server.Requests().at(0).rfind("GET /remote-config.json HTTP/1.1\r\n", 0), 0u);
}

TEST(RemoteConfigClientHttp, UnreachableUrlIsAFailedFetch) {
    Engine::Runtime runtime{std::make_unique<Engine::SystemClock>()};
    Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
    std::string url;
    {
        // Starting a server and letting it go out of scope yields a well-formed address on which
        // nothing listens any more.
        LoopbackServer closed([](const std::string&) { return std::nullopt; });
        url = closed.Url("/remote-config.json");
    }
    RemoteConfigClient client(RemoteConfigClient::HttpTransport(url, 5));
    auto fetch = client.FetchAsync(0);
    for (int i = 0; i < 20000 && !fetch.IsCompleted(); ++i) {
        runtime.Tick();
        if (!fetch.IsCompleted()) usleep(1000);
    }
    // Restored before the assertions, since a failed ASSERT leaves the test at once and would keep
    // the silent sink for later tests.
    Engine::Log::ResetSink();
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(client.LastFetch(), Status::Failure);
}

} // namespace

namespace {

TEST_F(RemoteConfigClientTest, ActivatedValuesOutliveTheClient) {
    const TempDir dir;
    const auto file = dir / "remote-active.json";
    {
        // The inner scope ends this client before the next one is built, so the file is all that
        // carries the value over.
        RemoteConfigClient first(transport.Make(), file);
        auto fetch = first.FetchAsync(0);
        transport.Answer(HttpResult::Success, R"({"levels_count": 77})");
        first.ActivateAsync();
    }
    RemoteConfigClient next(transport.Make(), file);
    EXPECT_EQ(next.GetLong("levels_count"), 77) << "the values active at the end of the last run";
    // Defaults set after the stored values were loaded fill in only the missing keys: 77 stays and
    // "other" appears.
    next.SetDefaultsAsync({{"levels_count", "300"}, {"other", "x"}});
    EXPECT_EQ(next.GetLong("levels_count"), 77);
    EXPECT_EQ(next.GetString("other"), "x");
    std::filesystem::remove(file);

    Engine::Files::WriteText(file, "garbage");
    // A file that is not JSON must not stop construction; the client starts with no values.
    RemoteConfigClient unreadable(transport.Make(), file);
    EXPECT_EQ(unreadable.GetString("levels_count"), "");
}

} // namespace
