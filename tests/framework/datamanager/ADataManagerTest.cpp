/*
 * Runs content loading from request to delivery: level packs, interface texts and pictures are
 * asked for through a small manager that points at a local server and caches into a temporary
 * directory. Packs and pictures come from stored files where these will do and otherwise from the
 * server, while texts are delivered from storage first and then again when fresh ones arrive.
 * Results come through callbacks, during the call or later, so the tests tick until a condition
 * holds. To show that nothing arrives they first wait for the request, where one is expected, and
 * then tick for a fixed time.
 */
#include "framework/DataManager/ADataManager.h"

#include "ContentServerProcess.h"
#include "ContentTestSupport.h"
#include "engine/Scene/Sprite.h"
#include "tests/engine/io/LoopbackServer.h"

#include <gmock/gmock.h>

#include <optional>

namespace TestContent {

struct Level {
    std::string key;
    std::string field;
    int size = 0;
};

// Stands in for a game's record validation: a record without a size can't be played.
struct LevelReader {
    // Returning nullopt costs the level but not its entry: the pack still lists the key, with a
    // null pointer beside it.
    static std::optional<Level> FromPackEntry(VxCore::LevelPackEntry&& entry) {
        if (entry.size <= 0) return std::nullopt;
        return Level{entry.key, entry.field, entry.size};
    }
};

// Carries no data and only fills the first template argument of GetLevels.
struct GameType {};

class TestDataManager final : public VxCore::ADataManager {
public:
    explicit TestDataManager(std::string base) : _base(std::move(base)) {
        // Answers the manager's remote values from the base address. The levels value ends in a
        // slash, which is why the expected pack addresses contain /QX//EN/ with two. A key not
        // listed here reads as empty text.
        SetRemoteValueReader([this](std::string_view key) -> std::string {
            if (key == "levels_url") return _base + "/QX/";
            if (key == "content_url") return _base + "/storage/images/";
            if (key == "levels_version") return version;
            return {};
        });
    }
    // The placeholder is replaced by the language in capitals, so ru gives
    // /QX/RU/localization.json.
    std::string LocalizationHost() const override { return _base + "/QX/{lang}/localization.json"; }
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TestDataManager>(*this);
    }

    // The reader looks this up whenever it is called, so a test can change it after construction
    // and the next request follows.
    std::string version = "1.0";

private:
    std::string _base;
};

} // namespace TestContent

namespace {

using namespace TestContent;
using VxCore::ADataManager;
using VxCore::LevelPack;
using VxCore::Localization::LocalizationData;
namespace fs = std::filesystem;

// Two valid records, exactly enough for the tests that ask for two levels.
const std::string GoodPack = R"({"k1": {"complexity": 0, "field": "ab", "size": 1, "words": []},
                                 "k2": {"complexity": 1, "field": "cd", "size": 1, "words": []}})";
// Its key does not occur in GoodPack, so the delivered keys tell which source has answered.
const std::string OtherPack = R"({"z9": {"complexity": 2, "field": "zz", "size": 1, "words": []}})";
// A real 2 x 3 picture, every pixel (200, 40, 60) opaque.
const std::string Png = std::string(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x03\x08\x06"
    "\x00\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\xa1\x61\xf3\x1f\x84\x19\x30"
    "\x18\x00\xad\x8b\x0d\x03\xff\xb8\x22\x25\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

class DataManagerTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The served tree follows the addresses the manager builds: language in capitals, then
        // version, then pack number. There is no pack 2, so a test that needs one writes it
        // itself.
        WriteServed("QX/EN/1.0/1.json", GoodPack);
        WriteServed("QX/EN/1.0/3.json", OtherPack);
        WriteServed("QX/EN/localization.json", R"({"play": "Play", "home": "Home"})");
        WriteServed("storage/images/cat.png", Png);
    }
    void WriteServed(const std::string& relative, const std::string& body) {
        Engine::Files::WriteText(_served.Path() / relative, body);
    }
    // Each call destroys the manager made before it, so an earlier reference must not be used
    // afterwards.
    TestDataManager& Manager(const std::string& base) {
        _manager = std::make_unique<TestDataManager>(base);
        return *_manager;
    }

    // The count tells no delivery from one and from a repeated one; last stays empty until the
    // first delivery.
    struct PackCalls {
        int count = 0;
        std::optional<LevelPack<Level>> last;
    };
    // Starts a request and returns a record that the callback fills. The record is shared because
    // the callback may run inside GetLevels, in which case count is already 1 on return, or much
    // later, when the caller may be gone. levelsNeeded is the number of levels a stored pack must
    // hold to be used: with 2, a cached pack of one record counts as stale and the server is
    // asked.
    std::shared_ptr<PackCalls> AskPack(ADataManager& manager, int hundredIndex, std::string lang = "en",
                                       int levelsNeeded = 1) {
        auto calls = std::make_shared<PackCalls>();
        manager.GetLevels<GameType, Level, LevelReader>(
            lang, hundredIndex,
            [calls](LevelPack<Level> pack) {
                ++calls->count;
                calls->last = std::move(pack);
            },
            levelsNeeded);
        return calls;
    }
    // Looks at the keys alone, so entries whose record was refused are listed too.
    static std::vector<std::string> Keys(const LevelPack<Level>& pack) {
        std::vector<std::string> keys;
        for (const auto& [key, level] : pack)
            keys.push_back(key);
        return keys;
    }

    TempDir _served;
    std::unique_ptr<TestDataManager> _manager;
};

TEST_F(DataManagerTest, MapsPackThreeToItsCacheFileAndServerAddress) {
    // Only paths and addresses are computed here, so no server has to listen at this address.
    // Local paths keep the language in small letters, while the server's paths use capitals.
    auto& manager = Manager("http://127.0.0.1:9");
    EXPECT_EQ(ADataManager::LocalLevelFile("en", "1.0", 3), _data.Path() / "levels/en/1.0/3.vxl");
    EXPECT_EQ(ADataManager::StreamingLevelFile("en", "1.0", 3), _assets.Path() / "levels/en/1.0/3.vxl");
    EXPECT_EQ(manager.LevelsAddress("en", "1.0", 3), "http://127.0.0.1:9/QX//EN/1.0/3.json");
    EXPECT_EQ(manager.LocalizationAddress("ru"), "http://127.0.0.1:9/QX/RU/localization.json");
    EXPECT_EQ(ADataManager::LocalLocalizationFile("ru"), _data.Path() / "lang/ru.vxg");
    EXPECT_EQ(manager.ImageAddress("cat"), "http://127.0.0.1:9/storage/images/cat.png");
    EXPECT_EQ(ADataManager::LocalImageFile("cat"), _data.Path() / "images/cat.vxi");
}

TEST_F(DataManagerTest, CheckDirectoriesCreatesTheCacheFolders) {
    Manager("http://127.0.0.1:9").CheckDirectories();
    for (const char* folder : {"images", "levels", "lang"})
        EXPECT_TRUE(fs::is_directory(_data.Path() / folder));
}

TEST_F(DataManagerTest, DownloadedPackIsCachedAndReadBackWithTheServerGone) {
    // Held by pointer so that the server can be stopped in the middle of the test.
    auto server = std::make_unique<ContentServerProcess>(_served.Path());
    auto& manager = Manager(server->Url());
    auto calls = AskPack(manager, 3);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    EXPECT_EQ(Keys(*calls->last), std::vector<std::string>{"z9"});
    const auto cacheFile = _data.Path() / "levels/en/1.0/3.vxl";
    // Deciphering gives back the served text byte for byte, so the pack is stored as received and
    // not written anew from the parsed levels.
    EXPECT_EQ(Deciphered(cacheFile), OtherPack);

    // The manager keeps the old address, so from here on only the cache can answer.
    server.reset();
    auto again = AskPack(manager, 3);
    // From the cache, during the request itself.
    EXPECT_EQ(again->count, 1);
    EXPECT_EQ(Keys(*again->last), std::vector<std::string>{"z9"});
}

TEST_F(DataManagerTest, PackKeepsDocumentOrder) {
    ContentServerProcess server(_served.Path());
    auto calls = AskPack(Manager(server.Url()), 1);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    EXPECT_EQ(Keys(*calls->last), (std::vector<std::string>{"k1", "k2"}));
    // Entries are reached by position, not by key: at(1) is k2, whose field is cd.
    EXPECT_EQ(calls->last->at(1).second->field, "cd");
}

struct DamagedCache {
    const char* name;
    // A function, so the bytes are made when the test runs and not when the parameter list is
    // built.
    std::function<std::string()> contents;
};

class DamagedPackCache : public DataManagerTest, public ::testing::WithParamInterface<DamagedCache> {};

// The damaged file is in place before the request, and the two levels asked for are just what
// GoodPack holds. A count of 1 shows that nothing from the damaged copy was delivered on the way,
// and the final check that the server's pack has overwritten it.
TEST_P(DamagedPackCache, IsSkippedAndReplacedByTheServerCopy) {
    const auto cacheFile = _data.Path() / "levels/en/1.0/1.vxl";
    Engine::Files::WriteText(cacheFile, GetParam().contents());
    ContentServerProcess server(_served.Path());
    auto calls = AskPack(Manager(server.Url()), 1, "en", 2);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    EXPECT_EQ(calls->count, 1);
    EXPECT_EQ(Keys(*calls->last), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(Deciphered(cacheFile), GoodPack);
}

// Takes the parameters by value, so a case can alter one of them and produce a file that the
// manager's own cipher can't read.
std::string EncipheredWith(VxCore::Tools::CipherParameters parameters, const std::string& text) {
    return VxCore::Tools::CryptoToolInternal::Encrypt(text, parameters);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPackCache,
    ::testing::Values(
        DamagedCache{"OtherPassword",
                     [] {
                         auto other = ContentTest::Cipher();
                         other.password = "not-the-build-password";
                         return EncipheredWith(other, GoodPack);
                     }},
        DamagedCache{"TruncatedBase64",
                     [] {
                         const auto text = EncipheredWith(ContentTest::Cipher(), GoodPack);
                         // Padded Base64 has a length divisible by four. Taking off seven
                         // characters leaves a remainder of one, as in 200 - 7 = 193 = 48 * 4 + 1,
                         // which no complete text has.
                         return text.substr(0, text.size() - 7);
                     }},
        DamagedCache{"NotJson", [] { return EncipheredWith(ContentTest::Cipher(), "this is not json"); }},
        DamagedCache{"EmptyPack", [] { return EncipheredWith(ContentTest::Cipher(), "{}"); }},
        // Too short for the second level asked for below: stale.
        DamagedCache{
            "ShortPack",
            [] { return EncipheredWith(ContentTest::Cipher(), R"({"k1": {"field": "ab", "size": 1}})"); }},
        DamagedCache{
            "Oversized",
            [] { return std::string(ADataManager::StoredBytes(ADataManager::MaxPackBytes) + 1, 'A'); }},
        DamagedCache{"EmptyFile", [] { return std::string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// One way for a server to fail, with the log it must cause. A failed download gives a warning,
// while an answer refused for its content or size gives an error; each case below expects exactly
// one of the two.
struct FaultyServer {
    const char* name;
    std::optional<std::string> answer; // none: the server never answers
    bool logsError;
    const char* warning; // what the failed download's warning says, or nullptr for none
};

class FaultyPackServer : public DataManagerTest, public ::testing::WithParamInterface<FaultyServer> {};

TEST_P(FaultyPackServer, DeliversNothingAndCachesNothing) {
    LoopbackServer server([](const std::string&) { return GetParam().answer; });
    auto& manager = Manager(server.Url(""));
    auto calls = AskPack(manager, 1);
    // Waits for the request to reach the server first; otherwise the quiet period below could pass
    // before anything was asked, and the checks would prove nothing.
    ASSERT_TRUE(TickUntil([&] { return !server.Requests().empty(); }));
    // Past the 5 s request time-out.
    TickFor(GetParam().answer ? 0.5 : 5 + 1);
    // Unlike a picture request, a failed pack request does not call back at all, so a caller can't
    // wait for a callback to learn of the failure.
    EXPECT_EQ(calls->count, 0);
    EXPECT_FALSE(fs::exists(_data.Path() / "levels/en/1.0/1.vxl"));
    EXPECT_EQ(!_errors.empty(), GetParam().logsError) << ::testing::PrintToString(_errors);
    if (GetParam().warning) {
        // Exactly one, so a failure that was reported twice would be caught as well.
        ASSERT_EQ(_warnings.size(), 1u) << ::testing::PrintToString(_warnings);
        EXPECT_EQ(_warnings[0], "content: download of " + server.Url("") +
                                    "/QX//EN/1.0/1.json failed: " + GetParam().warning);
    } else {
        EXPECT_TRUE(_warnings.empty()) << ::testing::PrintToString(_warnings);
    }
    // rfind from position 0 tests for a prefix. The space at the end closes the path, so a longer
    // address would not match.
    EXPECT_EQ(server.Requests().at(0).rfind("GET /QX//EN/1.0/1.json ", 0), 0u);
}

// Status500 and Redirect302 carry a valid pack as their body, so only the status can be the reason
// for refusing them. TooLarge is a single byte over the limit. CutShort announces 500 bytes and
// sends four.
INSTANTIATE_TEST_SUITE_P(
    Answers, FaultyPackServer,
    ::testing::Values(
        FaultyServer{"Status500", LoopbackServer::Response(500, GoodPack), false, "HTTP status 500"},
        FaultyServer{"Status404", LoopbackServer::Response(404, ""), false, "HTTP status 404"},
        // Redirects are not followed, and their bodies are no pack.
        FaultyServer{"Redirect302",
                     std::string("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x\r\nContent-Length: ") +
                         std::to_string(GoodPack.size()) + "\r\n\r\n" + GoodPack,
                     false, "HTTP status 302"},
        FaultyServer{"Garbage", LoopbackServer::Response(200, "\x01\x02garbage{{"), true, nullptr},
        FaultyServer{"TooLarge",
                     LoopbackServer::Response(200, std::string(ADataManager::MaxPackBytes + 1, ' ')), true,
                     nullptr},
        FaultyServer{"CutShort", std::string("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"a\""), false,
                     "Transferred a partial file"},
        FaultyServer{"NeverAnswers", std::nullopt, false, "Timeout was reached"}),
    [](const auto& info) { return std::string(info.param.name); });

// One bad record costs that level only: it keeps its place, the pack is cached, and asking again
// reads the cache instead of the network.
TEST_F(DataManagerTest, BadRecordKeepsItsPlaceAndThePackIsCachedOnce) {
    // The size of 0 makes LevelReader refuse the middle record, while its neighbours pass.
    const std::string pack = R"({"k1": {"field": "ab", "size": 1}, "bad": {"field": "x", "size": 0},
                                 "k3": {"field": "cd", "size": 1}})";
    LoopbackServer server([&](const std::string&) { return LoopbackServer::Response(200, pack); });
    auto& manager = Manager(server.Url(""));
    auto first = AskPack(manager, 1);
    ASSERT_TRUE(TickUntil([&] { return first->count > 0; }));
    auto again = AskPack(manager, 1);
    // Asserted without a tick in between: the cached pack is delivered during the call.
    ASSERT_EQ(again->count, 1);
    // The downloaded and the cached pack must look the same, including the gap in the middle.
    for (const auto& calls : {first, again}) {
        EXPECT_EQ(Keys(*calls->last), (std::vector<std::string>{"k1", "bad", "k3"}));
        EXPECT_TRUE(calls->last->at(0).second);
        EXPECT_FALSE(calls->last->at(1).second);
        EXPECT_EQ(calls->last->at(2).second->field, "cd");
    }
    EXPECT_EQ(Deciphered(_data.Path() / "levels/en/1.0/1.vxl"), pack);
    EXPECT_EQ(server.Requests().size(), 1u);
}

// Stored copies read leniently: Base64 ending in a newline or wrapped, a byte-order mark, 1.0.
TEST_F(DataManagerTest, StoredCopiesAreReadLeniently) {
    const std::string lenient = "\xEF\xBB\xBF"
                                R"({"k1": {"complexity": 1.0, "field": "ab", "size": 1.0}})";
    std::string wrapped;
    const auto enciphered = EncipheredWith(Cipher(), lenient);
    // Breaks the text into lines of 76 characters, the last one shorter: 200 characters become
    // lines of 76, 76 and 48, each with a newline after it.
    for (std::size_t i = 0; i < enciphered.size(); i += 76)
        wrapped += enciphered.substr(i, 76) + "\n";
    // Pack 1 lies in the cache and pack 2 among the built-in files, so both places are read with
    // unusual text.
    Engine::Files::WriteText(_data.Path() / "levels/en/1.0/1.vxl", enciphered + "\n");
    Engine::Files::WriteText(_assets.Path() / "levels/en/1.0/2.vxl", wrapped);
    // This server has nothing to give. If a stored copy were refused, the request would show up in
    // the check at the end.
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(404, ""); });
    auto& manager = Manager(server.Url(""));
    for (const int pack : {1, 2}) {
        auto calls = AskPack(manager, pack);
        ASSERT_TRUE(TickUntil([&] { return calls->count > 0; })) << pack;
        ASSERT_TRUE(calls->last->at(0).second) << pack;
        EXPECT_EQ(calls->last->at(0).second->size, 1);
    }
    EXPECT_TRUE(server.Requests().empty());
}

// An answer of {} is a valid pack without levels, so the callback runs. As nothing is stored, a
// later request can still get a filled pack from the server.
TEST_F(DataManagerTest, EmptyPackFromTheServerIsDeliveredButNotCached) {
    WriteServed("QX/EN/1.0/2.json", "{}");
    ContentServerProcess server(_served.Path());
    auto calls = AskPack(Manager(server.Url()), 2);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    EXPECT_TRUE(calls->last->empty());
    EXPECT_FALSE(fs::exists(_data.Path() / "levels/en/1.0/2.vxl"));
}

TEST_F(DataManagerTest, BuiltInPackIsUsedWithoutTheNetworkAndNotCopied) {
    WriteEnciphered(_assets.Path() / "levels/en/1.0/1.vxl", OtherPack);
    // The server would hand out GoodPack, so any use of the network would show in the keys as well
    // as in the request list.
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, GoodPack); });
    auto calls = AskPack(Manager(server.Url("")), 1);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    // Leaves time for a late second delivery or a late request to show itself.
    TickFor(0.2);
    EXPECT_EQ(calls->count, 1);
    EXPECT_EQ(Keys(*calls->last), std::vector<std::string>{"z9"});
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(fs::exists(_data.Path() / "levels/en/1.0/1.vxl"));
}

TEST_F(DataManagerTest, TwoRequestsForOneMissingPackBothCompleteAndLeaveOneGoodFile) {
    ContentServerProcess server(_served.Path());
    auto& manager = Manager(server.Url());
    auto first = AskPack(manager, 1);
    // Asked with no tick in between, so the second request is made before the test has seen the
    // first one complete.
    auto second = AskPack(manager, 1);
    ASSERT_TRUE(TickUntil([&] { return first->count > 0 && second->count > 0; }));
    EXPECT_EQ(Deciphered(_data.Path() / "levels/en/1.0/1.vxl"), GoodPack);
    // A single file means that no temporary or second copy is left beside the pack.
    EXPECT_EQ(Engine::Files::ListFiles(_data.Path() / "levels/en/1.0").size(), 1u);
}

TEST_F(DataManagerTest, NewVersionUsesNewFilesAndAddresses) {
    WriteServed("QX/EN/2.0/1.json", OtherPack);
    ContentServerProcess server(_served.Path());
    auto& manager = Manager(server.Url());
    // Changed after the manager was built. Version 1.0 of this pack is GoodPack, so receiving z9
    // proves that the new address was used.
    manager.version = "2.0";
    auto calls = AskPack(manager, 1);
    ASSERT_TRUE(TickUntil([&] { return calls->count > 0; }));
    EXPECT_EQ(Keys(*calls->last), std::vector<std::string>{"z9"});
    EXPECT_TRUE(fs::exists(_data.Path() / "levels/en/2.0/1.vxl"));
}

// Tries a language, a version, a picture name and a text language that contain parent-directory
// steps. Each is refused before a request goes out and logs one error. Only the picture request
// calls back, with a null texture; the other three stay silent.
TEST_F(DataManagerTest, RefusesNamesThatCouldLeaveTheCache) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, GoodPack); });
    auto& manager = Manager(server.Url(""));
    auto byLang = AskPack(manager, 1, "../../x");
    manager.version = "../1.0";
    auto byVersion = AskPack(manager, 1);
    // The optional around the pointer tells a callback that has not run from one that delivered
    // null.
    std::optional<std::shared_ptr<const VxCore::Texture>> texture;
    manager.GetTexture("../secret", [&](auto t) { texture = t; });
    int texts = 0;
    manager.GetLocalization("en/../../x", [&](const LocalizationData&) { ++texts; });
    TickFor(0.3);
    EXPECT_EQ(byLang->count + byVersion->count + texts, 0);
    ASSERT_TRUE(texture);
    EXPECT_EQ(*texture, nullptr);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(_errors.size(), 4u);
}

// Interface texts.

class LocalizationDownload : public DataManagerTest {
protected:
    // A list, because one request can deliver twice: stored texts first, then the server's.
    struct Deliveries {
        std::vector<LocalizationData> all;
    };
    std::shared_ptr<Deliveries> AskTexts(ADataManager& manager, const std::string& lang = "en") {
        auto seen = std::make_shared<Deliveries>();
        manager.GetLocalization(lang, [seen](const LocalizationData& data) { seen->all.push_back(data); });
        return seen;
    }
    // Built-in texts are plain JSON, unlike built-in packs, which are enciphered. The timestamp of
    // 1 marks the table as old.
    void WriteBuiltIn(const std::string& lang, const std::string& play) {
        Engine::Files::WriteText(_assets.Path() / "Localization" / (lang + ".json"),
                                 LocalizationData({{"play", play}}, 1).ToJson());
    }
};

TEST_F(LocalizationDownload, BuiltInTextsComeAtOnceThenTheFreshOnesAreCached) {
    WriteBuiltIn("en", "Built-in play");
    ContentServerProcess server(_served.Path());
    auto seen = AskTexts(Manager(server.Url()));
    // No tick has run yet, so the built-in table was delivered inside the call.
    ASSERT_EQ(seen->all.size(), 1u);
    EXPECT_EQ(seen->all[0].Data.at("play"), "Built-in play");
    ASSERT_TRUE(TickUntil([&] { return seen->all.size() == 2; }));
    // Only the served table has this key, so the second delivery can't be the built-in one again.
    EXPECT_EQ(seen->all[1].Data.at("home"), "Home");
    // The served JSON holds no time, so the timestamp is added on arrival.
    EXPECT_GT(seen->all[1].Timestamp, 1'600'000'000);
    const auto cached = LocalizationData::FromJson(Deciphered(_data.Path() / "lang/en.vxg"));
    ASSERT_TRUE(cached);
    // The server sent every key the built-in table has, so nothing was filled in and the cached
    // table equals the delivered one.
    EXPECT_EQ(cached->Data, seen->all[1].Data);
}

TEST_F(LocalizationDownload, CacheUnderOtherCipherIsIgnoredAndReplaced) {
    WriteBuiltIn("en", "Built-in play");
    auto other = Cipher();
    other.vector = "0000000000000000";
    Engine::Files::WriteText(_data.Path() / "lang/en.vxg",
                             EncipheredWith(other, LocalizationData({{"play", "Old"}}, 5).ToJson()));
    ContentServerProcess server(_served.Path());
    auto seen = AskTexts(Manager(server.Url()));
    ASSERT_TRUE(TickUntil([&] { return seen->all.size() == 2; }));
    // The first delivery skips the unreadable cache, so the text "Old" never reaches the caller.
    EXPECT_EQ(seen->all[0].Data.at("play"), "Built-in play");
    EXPECT_EQ(LocalizationData::FromJson(Deciphered(_data.Path() / "lang/en.vxg"))->Data.at("play"), "Play");
}

TEST_F(LocalizationDownload, ServerFaultsLeaveTheEarlierTextsInPlace) {
    WriteEnciphered(_data.Path() / "lang/en.vxg", LocalizationData({{"play", "Cached"}}, 5).ToJson());
    // Kept as raw bytes, so even a rewrite of the same texts with another timestamp would be
    // noticed.
    const auto before = Read(_data.Path() / "lang/en.vxg");
    // An error status with a usable table, a body that is not JSON and an empty body. Every round
    // starts a new server and manager over the same cache file.
    for (const auto& answer :
         {LoopbackServer::Response(500, R"({"play": "x"})"), LoopbackServer::Response(200, "not json"),
          LoopbackServer::Response(200, "")}) {
        LoopbackServer server([&](const std::string&) { return answer; });
        auto seen = AskTexts(Manager(server.Url("")));
        ASSERT_TRUE(TickUntil([&] { return !server.Requests().empty(); }));
        TickFor(0.3);
        // The one delivery is the cached table; the failed download adds none, not even an empty
        // one.
        ASSERT_EQ(seen->all.size(), 1u) << answer;
        EXPECT_EQ(seen->all[0].Data.at("play"), "Cached");
        EXPECT_EQ(Read(_data.Path() / "lang/en.vxg"), before);
    }
}

// A table that lacks keys (down to "{}") shows the built-in texts for them, from the server and
// from a cache written by an earlier download alike; the cache keeps what the server sent.
TEST_F(LocalizationDownload, KeysMissingFromATableFallBackToTheBuiltInTable) {
    Engine::Files::WriteText(
        _assets.Path() / "Localization/en.json",
        LocalizationData({{"play", "Built-in play"}, {"level", "Level {0}"}}, 1).ToJson());
    WriteEnciphered(_data.Path() / "lang/en.vxg", LocalizationData({{"play", "Cached play"}}, 5).ToJson());
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "{}"); });
    auto seen = AskTexts(Manager(server.Url("")));
    ASSERT_TRUE(TickUntil([&] { return seen->all.size() == 2; }));
    // The cache has play but not level, so level is filled in from the built-in table.
    EXPECT_EQ(seen->all[0].Data, (LocalizationData::Table{{"play", "Cached play"}, {"level", "Level {0}"}}));
    // The server's table has neither key, so both come from the built-in one. The earlier cached
    // play is not used as a fallback.
    EXPECT_EQ(seen->all[1].Data,
              (LocalizationData::Table{{"play", "Built-in play"}, {"level", "Level {0}"}}));
    // The filled-in keys are not saved, so the cache does not pass built-in texts off as the
    // server's.
    EXPECT_TRUE(LocalizationData::FromJson(Deciphered(_data.Path() / "lang/en.vxg"))->Data.empty());
}

TEST_F(LocalizationDownload, NothingAnywhereDeliversNothing) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(404, ""); });
    auto seen = AskTexts(Manager(server.Url("")));
    ASSERT_TRUE(TickUntil([&] { return !server.Requests().empty(); }));
    TickFor(0.2);
    // With no cached, built-in or served table the callback is not called, so a caller must be
    // able to go on without texts.
    EXPECT_TRUE(seen->all.empty());
}

// Images.

TEST_F(DataManagerTest, ImageIsDownloadedCachedRawAndDeleted) {
    auto server = std::make_unique<ContentServerProcess>(_served.Path());
    auto& manager = Manager(server->Url());
    std::optional<std::shared_ptr<const VxCore::Texture>> texture;
    manager.GetTexture("cat", [&](auto t) { texture = t; });
    ASSERT_TRUE(TickUntil([&] { return texture.has_value(); }));
    ASSERT_NE(*texture, nullptr);
    EXPECT_EQ((*texture)->Width, 2);
    EXPECT_EQ((*texture)->Height, 3);
    // Decoded for drawing: straight RGBA of the served picture.
    ASSERT_TRUE((*texture)->Sprite);
    const auto& rgba = (*texture)->Sprite->rgba;
    // Two by three pixels with four bytes each make 24 bytes.
    ASSERT_EQ(rgba.size(), 2u * 3u * 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 4),
              (std::vector<std::uint8_t>{200, 40, 60, 255}));
    const auto cacheFile = _data.Path() / "images/cat.vxi";
    // Pictures are cached exactly as served, without the cipher used for packs and texts.
    EXPECT_EQ(Read(cacheFile), Png);

    server.reset();
    // Cleared so that the check below can't pass on the first result.
    texture.reset();
    manager.GetTexture("cat", [&](auto t) { texture = t; });
    // The server is gone and no tick has run, so the picture came from the cache during the call.
    ASSERT_TRUE(texture && *texture);

    manager.DeleteImage("cat");
    EXPECT_FALSE(fs::exists(cacheFile));
}

// The served bytes begin with the signature of another picture format. The callback still runs,
// with null, so the caller learns of the failure, and the bad bytes are not kept.
TEST_F(DataManagerTest, ImageThatIsNotAPngGivesNoTextureAndIsNotCached) {
    WriteServed("storage/images/bad.png", "GIF89a....");
    ContentServerProcess server(_served.Path());
    std::optional<std::shared_ptr<const VxCore::Texture>> texture;
    Manager(server.Url()).GetTexture("bad", [&](auto t) { texture = t; });
    ASSERT_TRUE(TickUntil([&] { return texture.has_value(); }));
    EXPECT_EQ(*texture, nullptr);
    EXPECT_FALSE(fs::exists(_data.Path() / "images/bad.vxi"));
}

TEST_F(DataManagerTest, ImageWithoutCallbackOnlyFillsTheCache) {
    // A built-in copy is present too, and the picture is still put into the cache.
    Engine::Files::WriteText(_assets.Path() / "images/cat.png", Png);
    ContentServerProcess server(_served.Path());
    Manager(server.Url()).GetTexture("cat", nullptr);
    // Without a callback the cache file is the only sign that the work is done.
    EXPECT_TRUE(TickUntil([&] { return fs::exists(_data.Path() / "images/cat.vxi"); }));
}

} // namespace
