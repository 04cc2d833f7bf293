/*
 * Checks which lines of a word file become words of the pool and how the files build up tiers.
 * Files are written to a temporary folder and added in order, each forming the next tier; Select
 * then takes the number of tiers to draw on and the shortest and longest length. A blocklist that
 * cannot be read must raise an error naming its path.
 */
#include "tools/levelgen/WordPool.h"

#include "tests/support/TempDir.h"
#include "tools/levelgen/LevelGenError.h"

#include <gtest/gtest.h>

#include <fstream>

namespace LevelGen {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Texts(const std::vector<const WordPool::Word*>& words) {
    std::vector<std::string> out;
    for (const auto* w : words)
        out.push_back(w->text);
    return out;
}

// Word files of the test program, removed when it ends.
fs::path WriteTemp(const std::string& name, const std::string& text) {
    // One folder shared by all calls. Being static, it is removed at program exit, after the last
    // test.
    static const TempDir dir;
    const auto path = dir / name;
    std::ofstream(path) << text;
    return path;
}

TEST(WordPoolTest, KeepsLowerCaseWordsOfTheAllowedLengthsOnceAndNotBlocked) {
    // Only "cat" and "sun" survive: the other lines are a comment, a capital, an apostrophe, two
    // letters, eleven letters, a repeat, a blocked word and one with letters outside the alphabet.
    const auto common = WriteTemp(
        "common", "# common\ncat\nCat\nit's\nab\nabcdefghijk\nsun\ncat\nbadword\n r\xc3\xa9sum\xc3\xa9\n");
    const auto rare = WriteTemp("rare", "sun\nharbour\n");
    WordPool pool;
    pool.AddFile(common, {"badword"});
    pool.AddFile(rare, {"badword"});
    EXPECT_EQ(pool.Tiers(), 2);
    EXPECT_EQ(Texts(pool.Select(1, 3, 8)), (std::vector<std::string>{"cat", "sun"}));
    // "sun" is in both files but appears once, at its place from the first.
    EXPECT_EQ(Texts(pool.Select(2, 3, 8)), (std::vector<std::string>{"cat", "sun", "harbour"}));
    EXPECT_EQ(Texts(pool.Select(2, 4, 8)), (std::vector<std::string>{"harbour"}));
    fs::remove(common);
    fs::remove(rare);
}

TEST(WordPoolTest, RussianWordsFoldYoIntoYeAndKeepOneSpelling) {
    // "ёж" has only two letters. "ёлка" folds to "елка" and meets the next line as a duplicate.
    // The capital, the Latin word, the exclamation mark and the blocked word remove the rest.
    const auto words = WriteTemp("ru", "ёж\nёлка\nелка\nМосква\nдом\nслово\ncat\nпривет!\nмат\n");
    WordPool pool(Alphabet::For("ru"));
    pool.AddFile(words, {"мат"});
    EXPECT_EQ(Texts(pool.Select(1, 3, 10)), (std::vector<std::string>{"елка", "дом", "слово"}));
    const auto* elka = pool.Select(1, 4, 4).front();
    // Letters are stored one code each, so the count is 4 although the UTF-8 text takes 8 bytes.
    EXPECT_EQ(elka->letters.size(), 4u);
    EXPECT_EQ(pool.GetAlphabet().Decode(elka->letters), "елка");
    fs::remove(words);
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
