/*
 * Runs the level generator end to end and holds its results to the rules of the game. One group
 * takes the packs in the content folder, compares them byte for byte with a fresh run from the
 * fixed seed, then reads them back through a per-language cache and checks keys, words, grids and
 * difficulty. PackMaker is also driven directly for packs beyond the shipped count. The remaining
 * tests feed bad word files, command lines and settings, and expect a LevelGenError; where a run
 * is started, they also expect no pack folder to be left behind.
 */
#include "tools/levelgen/LevelGenCommand.h"

#include "engine/Io/Settings.h"
#include "framework/Tools/CryptoToolInternal.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"
#include "game/GameplayStrategy/TextCase.h"
#include "tests/support/TempDir.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/PackFormat.h"
#include "tools/levelgen/PackMaker.h"
#include "tools/levelgen/WordPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace LevelGen {
namespace {

namespace fs = std::filesystem;
const fs::path Source = QUADRIX_SOURCE_DIR;
const fs::path Content = Source / "content";
constexpr int ShippedPacks = 3;

// Reads in binary mode because callers compare and decrypt exact bytes. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder for the generator's files, removed with them.
class OutDir : public TempDir {
public:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is handed out.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path() / name) << text;
        return Path() / name;
    }
    // Looks for the top folder of each kind of copy, "QX" for the server's and "levels" for the
    // built-in ones, so a half-finished run shows up too.
    bool HasNoPacks() const { return !fs::exists(Path() / "QX") && !fs::exists(Path() / "levels"); }
};

// The arguments of tools/levelgen/make-packs.sh, which made the shipped packs.
LevelGenCommand ShippedCommand(const std::string& lang, const fs::path& out) {
    // The seed, the pack count and the word files all feed the result. A change here has to go
    // together with newly made packs in the content folder, or the byte comparison fails.
    return LevelGenCommand::Parse({"--lang", lang, "--version", "1.0", "--packs",
                                   std::to_string(ShippedPacks), "--seed", "20261223", "--words",
                                   (Content / ("wordlists/" + lang + "-10.txt")).string(), "--words",
                                   (Content / ("wordlists/" + lang + "-20.txt")).string(), "--blocklist",
                                   (Content / "wordlists/blocklist.txt").string(), "--settings",
                                   (Content / "settings.json").string(), "--out", out.string()});
}

// Every shipped content language, its packs read back from the files.
class ShippedPacksTest : public testing::TestWithParam<std::string> {
protected:
    // Reads a language's packs on the first call and keeps them for the rest of the process, so
    // the checks inside run in whichever test asks first. An empty list counts as not read yet and
    // is read again.
    static const std::vector<Quadrix::QuadrixLevelInfo>& Levels(const std::string& lang) {
        static std::map<std::string, std::vector<Quadrix::QuadrixLevelInfo>> read;
        // This creates an empty entry for a new language. A std::map does not move its entries on
        // insertion, so references returned earlier for another language stay valid.
        auto& levels = read[lang];
        if (!levels.empty()) return levels;
        const auto settings = Engine::Settings::FromFile(Content / "settings.json");
        const VxCore::Tools::CipherParameters cipher{
            settings.String("cache_password"), settings.String("cache_salt"), settings.String("cache_iv")};
        // Packs are numbered from 1 and appended in order, so list index i belongs to pack i / 100
        // + 1: index 150 is in pack 2.
        for (int p = 1; p <= ShippedPacks; ++p) {
            const std::string plain = ReadFile(Content / "server" / PackFormat::ServerFile(lang, "1.0", p));
            const std::string enciphered = ReadFile(Content / PackFormat::BuiltInFile(lang, "1.0", p));
            // The built-in copy is the server's text enciphered, so decrypting it must give back
            // the same bytes.
            EXPECT_EQ(VxCore::Tools::CryptoToolInternal::Decrypt(enciphered, cipher), plain) << "pack " << p;
            auto records = Quadrix::QuadrixLevelInfo::ReadPack(plain);
            EXPECT_TRUE(records.has_value()) << "pack " << p;
            // The ASSERT macros return without a value and cannot be used in a function that
            // returns one. The failure is therefore recorded with EXPECT, and the unreadable pack
            // is skipped by hand before it is dereferenced.
            if (!records) continue;
            EXPECT_EQ(records->size(), 100u) << "pack " << p;
            for (auto& r : *records)
                levels.push_back(std::move(r));
        }
        return levels;
    }
    const std::vector<Quadrix::QuadrixLevelInfo>& Levels() const { return Levels(GetParam()); }
    // Turns a record read from a pack back into the generator's own form, so that CheckLevel and
    // LevelStats can judge what was shipped. The record holds cells, not spelled words, so the
    // texts are rebuilt from the field.
    static GeneratedLevel AsGenerated(const Quadrix::QuadrixLevelInfo& r) {
        GeneratedLevel g{r.Key(), static_cast<int>(r.Complexity), {}, r.FieldSize, r.Words, {}};
        std::u32string field = Quadrix::DecodeUtf8(r.Field);
        // Folds case one code point at a time: ASCII through tolower, А to Я by the fixed distance
        // to the small letters, so U+0414 becomes U+0434. Anything else, Ё included, passes
        // unchanged. Working in UTF-32 keeps one element per cell, which the indexing below relies
        // on.
        for (auto& c : field)
            c = c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c)))
                         : (c >= U'А' && c <= U'Я' ? c + (U'а' - U'А') : c);
        g.field = Quadrix::EncodeUtf8(field);
        // A word is a list of cell indexes into the field. In the field "sunexaate" the cells 0,
        // 3, 6 spell "sea".
        for (const auto& w : g.words) {
            std::u32string text;
            for (auto c : w)
                text += field[static_cast<std::size_t>(c)];
            g.texts.push_back(Quadrix::EncodeUtf8(text));
        }
        return g;
    }
};

// Runs the whole command into an empty folder and compares both copies of each pack as bytes. This
// holds only while the output depends on nothing but the arguments and the files they name: no
// clock, no unordered iteration.
TEST_P(ShippedPacksTest, AreWhatTheGeneratorMakesFromTheFixedSeed) {
    OutDir out;
    std::ostringstream log;
    ShippedCommand(GetParam(), out.Path()).Run(log);
    for (int p = 1; p <= ShippedPacks; ++p) {
        const auto server = PackFormat::ServerFile(GetParam(), "1.0", p),
                   builtIn = PackFormat::BuiltInFile(GetParam(), "1.0", p);
        EXPECT_EQ(ReadFile(out.Path() / server), ReadFile(Content / "server" / server)) << server;
        EXPECT_EQ(ReadFile(out.Path() / builtIn), ReadFile(Content / builtIn)) << builtIn;
    }
}

TEST_P(ShippedPacksTest, EveryRecordPassesTheValidationAndTheOneLineRule) {
    // Three packs of 100. This stops the test at once, since the loop below would pass without
    // checking anything on an empty list.
    ASSERT_EQ(Levels().size(), 300u);
    for (std::size_t i = 0; i < Levels().size(); ++i) {
        const auto& r = Levels()[i];
        // The key follows from the position in the whole list, not in the pack, so numbering runs
        // on across packs.
        EXPECT_EQ(r.Key(), PackFormat::LevelKey(GetParam(), static_cast<int>(i)));
        const auto fault = Quadrix::ValidateLevelInfo(r);
        // The message is streamed only when the expectation fails, so the optional is not
        // dereferenced while it is empty.
        EXPECT_FALSE(fault.has_value()) << fault->Message;
        EXPECT_EQ(CheckLevel(AsGenerated(r)), std::nullopt);
        EXPECT_LE(r.FieldSize, 10);
    }
}

// Rebuilds each word from its cells and looks it up, so this covers what a player can trace on the
// grid. A word from either list is accepted, whichever level it is in.
TEST_P(ShippedPacksTest, WordsAreListedCommonWordsAndNoneBlocked) {
    std::set<std::string> listed;
    for (const char* tier : {"-10.txt", "-20.txt"}) {
        std::istringstream lines(ReadFile(Content / ("wordlists/" + GetParam() + tier)));
        for (std::string w; std::getline(lines, w);)
            listed.insert(w);
    }
    const auto blocked = WordPool::ReadBlocklist(Content / "wordlists/blocklist.txt");
    for (const auto& r : Levels()) {
        for (const auto& text : AsGenerated(r).texts) {
            EXPECT_TRUE(listed.contains(text)) << r.Key() << ": " << text;
            EXPECT_FALSE(blocked.contains(text)) << r.Key() << ": " << text;
        }
    }
}

TEST_P(ShippedPacksTest, EachPackFillsItsGridsAndEveryLevelSharesAFirstLetterCell) {
    for (int p = 0; p < ShippedPacks; ++p) {
        std::vector<GeneratedLevel> pack;
        for (int i = 0; i < 100; ++i)
            pack.push_back(AsGenerated(Levels()[static_cast<std::size_t>(p * 100 + i)]));
        // Measured pack by pack, so a weak pack cannot hide behind the average of the others.
        const auto stats = LevelStats::Measure(pack);
        EXPECT_GE(stats.fill, 0.85) << "pack " << p + 1 << ": " << stats.Describe();
        // Compared with exactly 1, so a single level without a shared cell fails the pack.
        EXPECT_EQ(stats.levelsWithShared, 1.0) << "pack " << p + 1 << ": " << stats.Describe();
    }
}

TEST_P(ShippedPacksTest, DifficultyGrowsAndTheTutorialLevelSharesItsFirstTopCell) {
    // Neighbours are compared over the joined list, so the step from the last level of one pack to
    // the first of the next is checked as well. Equal values are allowed; only a drop fails.
    for (std::size_t i = 1; i < Levels().size(); ++i) {
        EXPECT_GE(Levels()[i].Complexity, Levels()[i - 1].Complexity) << Levels()[i].Key();
        EXPECT_GE(Levels()[i].FieldSize, Levels()[i - 1].FieldSize) << Levels()[i].Key();
    }
    EXPECT_EQ(Levels().front().Complexity, Quadrix::LevelComplexity::Easy);
    EXPECT_EQ(Levels().back().Complexity, Quadrix::LevelComplexity::VeryHard);
    const auto& tutorial = Levels().front();
    // Starts one past the last cell, 9 for a side of 3, so the first word's opening cell replaces
    // it. The loop leaves the lowest opening cell of the level.
    int first = tutorial.FieldSize * tutorial.FieldSize, sharing = 0;
    for (const auto& w : tutorial.Words)
        first = std::min(first, w[0]);
    for (const auto& w : tutorial.Words)
        sharing += w[0] == first;
    // Cells are numbered row by row, so an index below the side length lies in the top row.
    EXPECT_LT(first, tutorial.FieldSize);
    EXPECT_GE(sharing, 2);
}

// The language becomes the last part of each test's name. GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedPacksTest, testing::Values("en", "ru"),
                         [](const auto& info) { return info.param; });

// Makes pack 7 without making packs 1 to 6 first, and twice from the same pool. A pack may depend
// only on the pool, language, seed and number, not on earlier calls.
TEST(PackMakerTest, AnyPackIsMadeOnItsOwnTheSameEveryTimeAtTheHardestTier) {
    WordPool pool(Alphabet::For("ru"));
    const auto blocked = WordPool::ReadBlocklist(Content / "wordlists/blocklist.txt");
    pool.AddFile(Content / "wordlists/ru-10.txt", blocked);
    pool.AddFile(Content / "wordlists/ru-20.txt", blocked);
    const auto seven = PackMaker::Make(pool, "ru", 42, 7);
    EXPECT_EQ(PackMaker::Make(pool, "ru", 42, 7).text, seven.text);
    EXPECT_NE(PackMaker::Make(pool, "ru", 43, 7).text, seven.text);
    const auto eight = PackMaker::Make(pool, "ru", 42, 8);
    ASSERT_EQ(seven.levels.size(), 100u);
    // Pack 7 follows six packs of 100, so its first level has index 600.
    EXPECT_EQ(seven.levels.front().key, "ru_0600");
    std::set<std::string> sevenWords, eightWords;
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(seven.levels[i].size, 10);
        EXPECT_EQ(seven.levels[i].complexity, 2);
        sevenWords.insert(seven.levels[i].texts.begin(), seven.levels[i].texts.end());
        eightWords.insert(eight.levels[i].texts.begin(), eight.levels[i].texts.end());
    }
    // Fresh words: the next pack is not the same words again.
    std::vector<std::string> common;
    // The intersection needs both ranges sorted, which iterating a std::set gives.
    std::set_intersection(sevenWords.begin(), sevenWords.end(), eightWords.begin(), eightWords.end(),
                          std::back_inserter(common));
    // Whole-number arithmetic: with 400 different words in pack 7, fewer than 300 may come back in
    // pack 8.
    EXPECT_LT(common.size(), sevenWords.size() * 3 / 4);
    EXPECT_THROW(PackMaker::Make(pool, "ru", 42, 0), LevelGenError);
}

// One unusable word file and the piece of the error message that must name its trouble. A null
// text and an empty one are different cases: no file at all, and a file of zero bytes.
struct BadInput {
    const char* name;
    const char* wordFileText; // nullptr: the file does not exist
    const char* expected;
};

class LevelGenBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(LevelGenBadInput, FailsNamingTheFileAndWritesNothing) {
    OutDir dir;
    const fs::path words =
        GetParam().wordFileText ? dir.Write("words.txt", GetParam().wordFileText) : dir.Path() / "words.txt";
    const auto command =
        LevelGenCommand::Parse({"--words", words.string(), "--packs", "1", "--seed", "5", "--settings",
                                (Content / "settings.json").string(), "--out", dir.Path().string()});
    std::ostringstream log;
    // Caught by hand because the message itself is checked, for the path as well as the reason.
    // FAIL leaves the test if Run returns normally, and an exception of another type goes past the
    // catch and is reported by GoogleTest.
    try {
        command.Run(log);
        FAIL() << "no error";
    } catch (const LevelGenError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(words.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
    }
    EXPECT_TRUE(dir.HasNoPacks());
}

// "NoUsableWord" has one line for each reason to drop a word: a capital, an apostrophe, too few
// letters, a letter outside the English alphabet. "TooFew" holds eight good words, four of three
// letters and four of four, so it gets past those filters and fails on the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGenBadInput,
    testing::Values(BadInput{"Missing", nullptr, "missing"}, BadInput{"Empty", "", "empty"},
                    BadInput{"OnlyComments", "# nothing here\n\n", "empty"},
                    BadInput{"NoUsableWord", "Paris\nit's\nab\ncaf\xc3\xa9\n", "no usable word"},
                    BadInput{"TooFew", "cat\ndog\nsun\nsea\nmoon\nstar\ntree\nleaf\n",
                             "usable words of 3-4 letters, level 0 needs at least"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelGenCommandTest, BadCommandLinesAreRefused) {
    // Each line breaks one thing: a required option left out, a count that is zero or no number,
    // an unknown option, an option without its value. Language and version become folder names in
    // the output paths, so values with path parts are refused too. Run is not called, so the
    // refusal must come from Parse.
    const std::vector<std::vector<std::string>> cases = {
        {"--packs", "1", "--out", "x"},
        {"--words", "w", "--packs", "0", "--out", "x"},
        {"--words", "w", "--packs", "two", "--out", "x"},
        {"--words", "w", "--packs", "1"},
        {"--words", "w", "--packs", "1", "--out", "x", "--lang", "../en"},
        {"--words", "w", "--packs", "1", "--out", "x", "--version", "../1"},
        {"--words", "w", "--packs", "1", "--out", "x", "--colour", "red"},
        {"--words", "w", "--packs", "1", "--out"},
    };
    for (const auto& args : cases)
        EXPECT_THROW(LevelGenCommand::Parse(args), LevelGenError) << args.size();
}

// Uses a shipped word list, so the words are not what fails here. The plain server copy needs no
// cipher, yet it must be absent as well: the settings have to be found wanting before anything is
// written.
TEST(LevelGenCommandTest, SettingsWithoutCipherValuesAreAnError) {
    OutDir dir;
    const auto settings = dir.Write("settings.json", "{\"cache_password\": \"\"}");
    const auto command =
        LevelGenCommand::Parse({"--words", (Content / "wordlists/en-10.txt").string(), "--packs", "1",
                                "--settings", settings.string(), "--out", dir.Path().string()});
    std::ostringstream log;
    EXPECT_THROW(command.Run(log), LevelGenError);
    EXPECT_TRUE(dir.HasNoPacks());
}

} // namespace
} // namespace LevelGen
