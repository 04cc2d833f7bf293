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
    void TearDown() override {
        Engine::Settings::SetCurrent({});
        ContentTest::TearDown();
    }
    std::shared_ptr<std::optional<LevelPack<QuadrixLevelInfo>>> Ask(QuadrixDataManager& content, int pack) {
        auto seen = std::make_shared<std::optional<LevelPack<QuadrixLevelInfo>>>();
        content.GetLevels<QuadrixGameType, QuadrixLevelInfo>("en", pack,
                                                             [seen](auto p) { *seen = std::move(p); });
        return seen;
    }
    static void Serve(const TempDir& root, const std::string& relative, const std::string& body) {
        Engine::Files::WriteText(root.Path() / relative, body);
    }
};

TEST_F(QuadrixDataManagerTest, TextsComeFromTheContentServerSetting) {
    Engine::Settings::SetCurrent(
        Engine::Settings::FromText(R"({"content_server_url": "http://127.0.0.1:8080/"})", "t"));
    EXPECT_EQ(QuadrixDataManager().LocalizationAddress("ru"),
              "http://127.0.0.1:8080/QX/RU/localization.json");
}

TEST_F(QuadrixDataManagerTest, PackWithALevelOffItsLinesIsNeitherDeliveredNorCached) {
    TempDir served;
    // SUN runs along the top row; the second word jumps from cell 0 to cell 8.
    Serve(served, "QX/EN/1.0/1.json",
          R"({"ok": {"complexity": 0, "field": "sunearate", "size": 3, "words": [[0,1,2]]},
              "bad": {"complexity": 0, "field": "sunearate", "size": 3, "words": [[0,8]]}})");
    Serve(served, "QX/EN/1.0/2.json",
          R"({"ok": {"complexity": 2, "field": "sunearate", "size": 3, "words": [[0,1,2],[0,3,6]]}})");
    ContentServerProcess server(served.Path());
    QuadrixDataManager content;
    content.SetRemoteValueReader([&](std::string_view key) -> std::string {
        return key == "levels_url" ? server.Url("/QX/") : key == "levels_version" ? "1.0" : "";
    });
    auto bad = Ask(content, 1);
    auto good = Ask(content, 2);
    ASSERT_TRUE(TickUntil([&] { return good->has_value(); }));
    TickFor(0.3);
    EXPECT_FALSE(bad->has_value());
    EXPECT_FALSE(std::filesystem::exists(VxCore::ADataManager::LocalLevelFile("en", "1.0", 1)));
    ASSERT_EQ((*good)->size(), 1u);
    const auto& record = (**good)[0].second;
    EXPECT_EQ(record.Key(), "ok");
    EXPECT_EQ(record.Complexity, LevelComplexity::VeryHard);
    EXPECT_EQ(record.Words.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(VxCore::ADataManager::LocalLevelFile("en", "1.0", 2)));
}

// The packs shipped with the game read back through the built-in copy, with the build's cipher settings.
TEST_F(QuadrixDataManagerTest, ShippedPacksReadWithTheShippedSettings) {
    const std::filesystem::path content = std::string(QUADRIX_SOURCE_DIR) + "/content";
    if (!std::filesystem::exists(content / "levels/en/1.0/1.vxl")) GTEST_SKIP() << "no built-in packs";
    Engine::Files::SetAssetsDir(content);
    VxCore::Tools::CryptoTool::ResetParameters();
    Engine::Settings::SetCurrent(Engine::Settings::FromFile(content / "settings.json"));
    QuadrixDataManager manager;
    manager.SetRemoteValueReader([](std::string_view key) -> std::string {
        return key == "levels_url" ? "http://127.0.0.1:9/QX/" : key == "levels_version" ? "1.0" : "";
    });
    auto seen = Ask(manager, 1);
    ASSERT_TRUE(TickUntil([&] { return seen->has_value(); }));
    EXPECT_EQ((*seen)->size(), 100u);
}

} // namespace
