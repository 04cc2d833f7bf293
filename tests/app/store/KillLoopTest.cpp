// The game is played through the harness (quadrix --headless --script -) and killed with SIGKILL
// at random frames, again and again on one data folder. After every restart the store opens,
// nothing that was flushed before the kill is lost, and the level on screen shows only its own
// found words.
#include "engine/Io/Prefs.h"
#include "tests/app/store/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using GameProcess::Assets;
using GameProcess::Game;
using GameProcess::Json;
using GameProcess::Program;
namespace fs = std::filesystem;

// What the store file held when the game was killed, read from a copy (opening the original
// would already be the next start).
std::map<std::string, Engine::Prefs::Value> Flushed(const fs::path& dataDir, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* name : {"prefs.db", "prefs.db-wal"})
        if (fs::exists(dataDir / name)) fs::copy_file(dataDir / name, scratch / name);
    Engine::Prefs copy(scratch / "prefs.db");
    EXPECT_FALSE(copy.WasDamaged());
    const auto rows = copy.Snapshot();
    return {rows.begin(), rows.end()};
}

Json AsJson(const Engine::Prefs::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    return std::get<std::string>(value);
}

std::string Top(const Json& dump) {
    return dump["windows"].empty() ? "" : dump["windows"].back().get<std::string>();
}

// One scripted action on whatever is on screen.
void Play(Game& game, const Json& dump, std::mt19937& random) {
    const std::string top = Top(dump);
    if (top == "MainWindow") return game.Send("tap _playButton");
    if (top == "QuadrixWinWindow") {
        game.Send("advance 4.5");
        return game.Send("tap _nextButton");
    }
    const Json& level = dump["level"];
    if (level.is_null() || top == "LoseDialog" || top == "ExtraLifeDialog") return game.Send("back");
    const int roll = std::uniform_int_distribution<int>(0, 9)(random);
    if (roll == 0) return game.Send("back");
    if (roll == 1) return game.Send("pause");
    if (roll == 2) return game.Send("resume");
    if (!level["current_word"].is_null()) {
        const auto& cells = level["words"][level["current_word"].get<int>()]["cells"];
        return game.Send("tap-cell " + std::to_string(cells[1].get<int>()));
    }
    const auto& states = level["cells"];
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] == "FirstLetter") return game.Send("tap-cell " + std::to_string(i));
}

// After a restart: what was flushed is still there, and the level opened shows the found words of
// its own saved state, or none.
void CheckRestart(Game& game, const std::map<std::string, Engine::Prefs::Value>& flushed, int round) {
    SCOPED_TRACE("restart " + std::to_string(round));
    const Json dump = game.Dump();
    ASSERT_TRUE(dump.is_object()) << "the game did not start";
    const Json& prefs = dump["prefs"];
    for (const char* key : {"uid", "lli", "tli", "tuf", "idt"})
        if (flushed.count(key)) {
            EXPECT_EQ(prefs[key], AsJson(flushed.at(key))) << key;
        }
    if (flushed.count("si")) {
        EXPECT_EQ(prefs["si"], std::get<std::int32_t>(flushed.at("si")) + 1);
    }
    if (flushed.count("hs")) {
        EXPECT_GE(prefs["hs"].get<int>(), std::get<std::int32_t>(flushed.at("hs")));
    }

    Json level = dump["level"];
    if (level.is_null() && Top(dump) == "MainWindow") {
        game.Send("tap _playButton");
        game.Send("advance 1");
        level = game.Dump()["level"];
    }
    if (level.is_null()) return; // the end of the levels
    const auto indices = Json::parse(prefs.value("lli", std::string("{}")));
    char key[16];
    std::snprintf(key, sizeof key, "en_%04d", indices.value("en", 0));
    EXPECT_EQ(level["key"], key);

    std::vector<bool> expected(level["words"].size(), false);
    const auto clid = flushed.find("clid");
    const auto clp = flushed.find("clp");
    if (clid != flushed.end() && AsJson(clid->second) == key && clp != flushed.end()) {
        const Json saved = Json::parse(std::get<std::string>(clp->second), nullptr, false);
        if (saved.is_object() && saved.value("hs", 0) > 0 && saved["words"].size() == expected.size())
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // A word whose every letter after its first is uncovered counts as found as well.
                const auto& cells = level["words"][i]["cells"];
                bool uncovered = true;
                for (std::size_t c = 1; c < cells.size(); ++c)
                    uncovered = uncovered && saved["letters"].at(cells[c].get<std::size_t>()).get<bool>();
                expected[i] = saved["words"][i].get<bool>() || uncovered;
            }
    }
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(level["words"][i]["state"] == "Finished", expected[i]) << key << " word " << i;
}

TEST(KillLoop, NothingFlushedIsLostAndNoLevelShowsAnotherLevelsWords) {
    TempDir dir;
    const fs::path data = dir / "data";
    std::mt19937 random(20261223);
    {
        Game first(data, dir / "errors.log");
        first.Send("pref tuf 1");
        first.Send("pref hs 3");
        first.Send("quit");
        first.Dump();
    }
    constexpr int Kills = 48;
    for (int round = 0; round < Kills; ++round) {
        const auto flushed = Flushed(data, dir / "copy");
        Game game(data, dir / "errors.log");
        game.Send("advance 2.1");
        CheckRestart(game, flushed, round);
        if (HasFatalFailure()) return;
        const int actions = std::uniform_int_distribution<int>(1, 14)(random);
        for (int a = 0; a < actions; ++a) {
            const Json dump = game.Dump();
            ASSERT_TRUE(dump.is_object()) << "round " << round << " action " << a;
            Play(game, dump, random);
            game.Send("frames " + std::to_string(std::uniform_int_distribution<int>(1, 70)(random)));
        }
        // The kill lands on the frame the last command left the game at.
        ASSERT_TRUE(game.Dump().is_object());
        game.Kill();
    }
}

} // namespace
