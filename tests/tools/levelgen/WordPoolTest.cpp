#include "tools/levelgen/WordPool.h"

#include "tools/levelgen/LevelGenError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace LevelGen {
namespace {

namespace fs = std::filesystem;

fs::path WriteTemp(const std::string& name, const std::string& text) {
    const auto path = fs::temp_directory_path() / ("wordpool-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(path) << text;
    return path;
}

TEST(WordPoolTest, KeepsLowerCaseWordsOfTheAllowedLengthsOnceAndNotBlocked) {
    const auto common = WriteTemp(
        "common", "# common\ncat\nCat\nit's\nab\nabcdefghi\nsun\ncat\nbadword\n r\xc3\xa9sum\xc3\xa9\n");
    const auto rare = WriteTemp("rare", "sun\nharbour\n");
    WordPool pool;
    pool.AddFile(common, {"badword"});
    pool.AddFile(rare, {"badword"});
    EXPECT_EQ(pool.Tiers(), 2);
    EXPECT_EQ(pool.Select(1, 3, 8), (std::vector<std::string_view>{"cat", "sun"}));
    EXPECT_EQ(pool.Select(2, 3, 8), (std::vector<std::string_view>{"cat", "sun", "harbour"}));
    EXPECT_EQ(pool.Select(2, 4, 8), (std::vector<std::string_view>{"harbour"}));
    fs::remove(common);
    fs::remove(rare);
}

TEST(WordPoolTest, BlocklistMissingIsAnErrorNamingIt) {
    try {
        WordPool::ReadBlocklist("/nonexistent/blocklist.txt");
        FAIL();
    } catch (const LevelGenError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/blocklist.txt"), std::string::npos);
    }
}

} // namespace
} // namespace LevelGen
