/*
 * Asks the data manager for level packs and checks where its addresses come from, how one bad
 * level is handled and that the built-in packs read back. Ask starts a request and returns a
 * shared slot, which the test fills by ticking until the answer arrives. One test serves its pack
 * from a local server process, while another reads the game's own content folder.
 */
#include "game/Data/QuadrixDataManager.h"
#include "game/Data/QuadrixPackRecords.h"

#include "engine/Io/Settings.h"
#include "tests/framework/datamanager/ContentServerProcess.h"
#include "tests/framework/datamanager/ContentTestSupport.h"

namespace {

using namespace Quadrix;
using VxCore::LevelPack;

class QuadrixDataManagerTest : public ContentTest {
protected:
    // The callback holds its own reference to the slot, so the slot stays valid however late the
    // answer comes. An empty optional means no answer yet.
    std::shared_ptr<std::optional<LevelPack<QuadrixLevelInfo>>> Ask(QuadrixDataManager& content, int pack) {
        auto seen = std::make_shared<std::optional<LevelPack<QuadrixLevelInfo>>>();
        content.GetLevels<QuadrixGameType, QuadrixLevelInfo, QuadrixPackRecords>(
            "en", pack, [seen](auto p) { *seen = std::move(p); });
        return seen;
    }
    static void Serve(const TempDir& root, const std::string& relative, const std::string& body) {
        Engine::Files::WriteText(root.Path() / relative, body);
    }
};

TEST_F(QuadrixDataManagerTest, TextsComeFromTheContentServerSetting) {
    SetSettings(Engine::Settings::FromText(R"({"content_server_url": "http://127.0.0.1:8080/"})", "t"));
    EXPECT_EQ(QuadrixDataManager().LocalizationAddress("ru"),
              "http://127.0.0.1:8080/QX/RU/localization.json");
}

TEST_F(QuadrixDataManagerTest, LevelOffItsLinesLosesItsRecordButNotThePack) {
    TempDir served;
    // SUN runs along the top row; the bad level's second word jumps from cell 0 to cell 8.
    Serve(served, "QX/EN/1.0/1.json",
          R"({"bad": {"complexity": 0, "field": "sunearate", "size": 3, "words": [[0,1,2],[0,8]]},
              "ok": {"complexity": 2, "field": "sunearate", "size": 3, "words": [[0,1,2],[0,3,6]]}})");
    // Declared before the manager and so destroyed after it, which the reader's captured reference
    // relies on.
    ContentServerProcess server(served.Path());
    QuadrixDataManager content;
    content.SetRemoteValueReader([&](std::string_view key) -> std::string {
        return key == "levels_url" ? server.Url("/QX/") : key == "levels_version" ? "1.0" : "";
    });
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::Log::Level level, const std::string& text) {
        if (level == Engine::Log::Level::Warning) warnings.push_back(text);
    });
    auto seen = Ask(content, 1);
    ASSERT_TRUE(TickUntil([&] { return seen->has_value(); }));
    // The bad level keeps its place with an empty record, so the pack still has 2 entries and "ok"
    // stays at index 1.
    ASSERT_EQ((*seen)->size(), 2u);
    EXPECT_FALSE((**seen)[0].second);
    // Words count from 0, so word 1 is [0,8]. With a side of 3, cell 8 is row 2, column 2: on the
    // diagonal from cell 0, but with cell 4 skipped.
    EXPECT_EQ(warnings, std::vector<std::string>{"level bad: word 1 is not laid on consecutive cells of one "
                                                 "straight line from its first cell"});
    const auto& record = *(**seen)[1].second;
    EXPECT_EQ(record.Key(), "ok");
    EXPECT_EQ(record.Complexity, LevelComplexity::VeryHard);
    EXPECT_EQ(record.Words.size(), 2u);
    // A fetched pack is also stored in the local file for its language, version and number.
    EXPECT_TRUE(std::filesystem::exists(VxCore::ADataManager::LocalLevelFile("en", "1.0", 1)));
}

// The packs shipped with the game read back through the built-in copy, with the build's cipher settings.
TEST_F(QuadrixDataManagerTest, ShippedPacksReadWithTheShippedSettings) {
    const std::filesystem::path content = std::string(QUADRIX_SOURCE_DIR) + "/content";
    if (!std::filesystem::exists(content / "levels/en/1.0/1.vxl")) GTEST_SKIP() << "no built-in packs";
    Engine::Files::SetAssetsDir(content);
    Engine::Settings::SetCurrent(Engine::Settings::FromFile(content / "settings.json"));
    QuadrixDataManager manager;
    manager.SetRemoteValueReader([](std::string_view key) -> std::string {
        // The test starts no server at this address, so the pack has to come from the content
        // folder.
        return key == "levels_url" ? "http://127.0.0.1:9/QX/" : key == "levels_version" ? "1.0" : "";
    });
    auto seen = Ask(manager, 1);
    ASSERT_TRUE(TickUntil([&] { return seen->has_value(); }));
    EXPECT_EQ((*seen)->size(), 100u);
}

} // namespace
