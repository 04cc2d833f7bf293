#include "tools/levelgen/LevelGenCommand.h"

#include "engine/Io/Settings.h"
#include "framework/Tools/CryptoToolInternal.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/PackFormat.h"
#include "tools/levelgen/WordPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace LevelGen {
namespace {

namespace fs = std::filesystem;
const fs::path Source = QUADRIX_SOURCE_DIR;
const fs::path Content = Source / "content";
constexpr int ShippedPacks = 3;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDir {
public:
    TempDir()
        : _path(fs::temp_directory_path() / ("levelgen-test-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(_path);
        fs::create_directories(_path);
    }
    ~TempDir() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(_path / name) << text;
        return _path / name;
    }
    bool HasNoPacks() const { return !fs::exists(_path / "QX") && !fs::exists(_path / "levels"); }

private:
    fs::path _path;
};

// The arguments of tools/levelgen/make-packs.sh, which made the shipped packs.
LevelGenCommand ShippedCommand(const fs::path& out) {
    return LevelGenCommand::Parse({"--lang", "en", "--version", "1.0", "--packs",
                                   std::to_string(ShippedPacks), "--seed", "20261223", "--words",
                                   (Content / "wordlists/en-10.txt").string(), "--words",
                                   (Content / "wordlists/en-20.txt").string(), "--blocklist",
                                   (Content / "wordlists/blocklist.txt").string(), "--settings",
                                   (Content / "settings.json").string(), "--out", out.string()});
}

TEST(LevelGenCommandTest, ShippedPacksAreWhatTheGeneratorMakesFromTheFixedSeed) {
    TempDir out;
    std::ostringstream log;
    ShippedCommand(out.Path()).Run(log);
    for (int p = 1; p <= ShippedPacks; ++p) {
        const auto server = PackFormat::ServerFile("en", "1.0", p),
                   builtIn = PackFormat::BuiltInFile("en", "1.0", p);
        EXPECT_EQ(ReadFile(out.Path() / server), ReadFile(Content / "server" / server)) << server;
        EXPECT_EQ(ReadFile(out.Path() / builtIn), ReadFile(Content / builtIn)) << builtIn;
    }
}

class ShippedPacksTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto settings = Engine::Settings::FromFile(Content / "settings.json");
        const VxCore::Tools::CipherParameters cipher{
            settings.String("cache_password"), settings.String("cache_salt"), settings.String("cache_iv")};
        for (int p = 1; p <= ShippedPacks; ++p) {
            const std::string plain = ReadFile(Content / "server" / PackFormat::ServerFile("en", "1.0", p));
            const std::string enciphered = ReadFile(Content / PackFormat::BuiltInFile("en", "1.0", p));
            ASSERT_EQ(VxCore::Tools::CryptoToolInternal::Decrypt(enciphered, cipher), plain) << "pack " << p;
            auto records = Quadrix::QuadrixLevelInfo::ReadPack(plain);
            ASSERT_TRUE(records.has_value()) << "pack " << p;
            ASSERT_EQ(records->size(), 100u) << "pack " << p;
            for (auto& r : *records)
                Levels().push_back(std::move(r));
        }
    }
    static std::vector<Quadrix::QuadrixLevelInfo>& Levels() {
        static std::vector<Quadrix::QuadrixLevelInfo> levels;
        return levels;
    }
    static GeneratedLevel AsGenerated(const Quadrix::QuadrixLevelInfo& r) {
        GeneratedLevel g{r.Key(), static_cast<int>(r.Complexity), r.Field, r.FieldSize, r.Words, {}};
        for (auto& c : g.field)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& w : g.words) {
            auto& text = g.texts.emplace_back();
            for (auto c : w)
                text += g.field[static_cast<std::size_t>(c)];
        }
        return g;
    }
};

TEST_F(ShippedPacksTest, EveryRecordPassesTheValidationAndTheOneLineRule) {
    ASSERT_EQ(Levels().size(), 300u);
    for (std::size_t i = 0; i < Levels().size(); ++i) {
        const auto& r = Levels()[i];
        EXPECT_EQ(r.Key(), PackFormat::LevelKey("en", static_cast<int>(i)));
        const auto fault = Quadrix::ValidateLevelInfo(r);
        EXPECT_FALSE(fault.has_value()) << fault->Message;
        EXPECT_EQ(CheckLevel(AsGenerated(r)), std::nullopt);
        EXPECT_LE(r.FieldSize, 10);
    }
}

TEST_F(ShippedPacksTest, WordsAreListedCommonWordsAndNoneBlocked) {
    std::set<std::string> listed;
    for (const char* file : {"wordlists/en-10.txt", "wordlists/en-20.txt"}) {
        std::istringstream lines(ReadFile(Content / file));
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

TEST_F(ShippedPacksTest, DifficultyGrowsAndTheTutorialLevelSharesItsFirstTopCell) {
    for (std::size_t i = 1; i < Levels().size(); ++i) {
        EXPECT_GE(Levels()[i].Complexity, Levels()[i - 1].Complexity) << Levels()[i].Key();
        EXPECT_GE(Levels()[i].FieldSize, Levels()[i - 1].FieldSize) << Levels()[i].Key();
    }
    EXPECT_EQ(Levels().front().Complexity, Quadrix::LevelComplexity::Easy);
    EXPECT_EQ(Levels().back().Complexity, Quadrix::LevelComplexity::VeryHard);
    const auto& tutorial = Levels().front();
    int first = tutorial.FieldSize * tutorial.FieldSize, sharing = 0;
    for (const auto& w : tutorial.Words)
        first = std::min(first, w[0]);
    for (const auto& w : tutorial.Words)
        sharing += w[0] == first;
    EXPECT_LT(first, tutorial.FieldSize);
    EXPECT_GE(sharing, 2);
}

struct BadInput {
    const char* name;
    const char* wordFileText; // nullptr: the file does not exist
    const char* expected;
};

class LevelGenBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(LevelGenBadInput, FailsNamingTheFileAndWritesNothing) {
    TempDir dir;
    const fs::path words =
        GetParam().wordFileText ? dir.Write("words.txt", GetParam().wordFileText) : dir.Path() / "words.txt";
    const auto command =
        LevelGenCommand::Parse({"--words", words.string(), "--packs", "1", "--seed", "5", "--settings",
                                (Content / "settings.json").string(), "--out", dir.Path().string()});
    std::ostringstream log;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGenBadInput,
    testing::Values(BadInput{"Missing", nullptr, "missing"}, BadInput{"Empty", "", "empty"},
                    BadInput{"OnlyComments", "# nothing here\n\n", "empty"},
                    BadInput{"NoUsableWord", "Paris\nit's\nab\ncaf\xc3\xa9\n", "no usable word"},
                    BadInput{"TooFew", "cat\ndog\nsun\nsea\nmoon\nstar\ntree\nleaf\n",
                             "usable words of 3-4 letters, level 0 needs at least"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelGenCommandTest, BadCommandLinesAreRefused) {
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

TEST(LevelGenCommandTest, SettingsWithoutCipherValuesAreAnError) {
    TempDir dir;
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
