// The store's problems as the player meets them: a store that cannot be used, a damaged one, and
// writes that fail for a while.
#include "engine/Io/Prefs.h"
#include "tests/app/store/GameProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/resource.h>

using GameProcess::Assets;
using GameProcess::Game;
using GameProcess::Json;
using GameProcess::Program;
namespace fs = std::filesystem;

namespace {

// Runs a headless game to its end; its exit code and what it wrote on stderr.
std::pair<int, std::string> RunToEnd(const fs::path& dataDir, const fs::path& errors) {
    fs::remove(errors);
    const std::string command = "'" + Program + "' --headless --data-dir '" + dataDir.string() +
                                "' --assets-dir '" + Assets + "' --script - </dev/null 2>'" +
                                errors.string() + "' >/dev/null";
    const int rc = std::system(command.c_str());
    std::ifstream in(errors);
    return {WEXITSTATUS(rc), std::string(std::istreambuf_iterator<char>(in), {})};
}

} // namespace

// A store that cannot be used ends a headless run with one plain line and a non-zero code.
TEST(UnusableStore, HeadlessRunSaysWhatHappened) {
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    {
        const auto [rc, errors] = RunToEnd(dir / "file", dir / "errors.log");
        EXPECT_NE(rc, 0);
        EXPECT_NE(errors.find("The data folder is a file"), std::string::npos) << errors;
    }
    Engine::Prefs holder(dir / "held" / "prefs.db");
    const auto [rc, errors] = RunToEnd(dir / "held", dir / "errors.log");
    EXPECT_NE(rc, 0);
    EXPECT_NE(errors.find("already running"), std::string::npos) << errors;
}

// A damaged store is set aside and the game says so in a dialog over the first screen.
TEST(DamagedStore, TheGameOpensAFreshStoreAndTellsThePlayer) {
    TempDir dir;
    const fs::path data = dir / "data";
    {
        Game game(data, dir / "errors.log");
        game.Send("pref tuf 1");
        game.Send("quit");
        game.Dump();
    }
    {
        std::fstream file(data / "prefs.db", std::ios::binary | std::ios::in | std::ios::out);
        file << std::string(100, 'x');
    }
    Game game(data, dir / "errors.log");
    game.Send("advance 2.1");
    const Json dump = game.Dump();
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["windows"].back(), "DamagedDataDialog");
    EXPECT_EQ(dump["store"]["damaged"], true);
    EXPECT_EQ(dump["texts"]["Title"], "Saved game damaged");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(data))
        kept += entry.path().filename().string().rfind("prefs.db.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
    game.Send("tap _closeButton");
    game.Send("advance 0.5");
    const Json after = game.Dump();
    EXPECT_NE(after["windows"].back(), "DamagedDataDialog");
    EXPECT_EQ(after["store"]["damaged"], true);
}

// With writes refused (a file-size limit standing in for a full disk) the game keeps running and
// shows that progress is not being saved; once there is room again the next retry writes it all.
TEST(SaveFailure, NoticeWhileWritesFailThenEverythingIsWritten) {
    TempDir dir;
    const fs::path data = dir / "data";
    {
        Game game(data, dir / "errors.log");
        game.Send("quit");
        game.Dump();
    }
    Game game(data, dir / "errors.log", 1024);
    game.Send("pref hs 42");
    game.Send("advance 2.1");
    Json dump = game.Dump();
    ASSERT_TRUE(dump.is_object()) << "a write past the limit ended the game";
    EXPECT_EQ(dump["store"]["save_failing"], true);
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(game.Pid(), RLIMIT_FSIZE, &unlimited, nullptr), 0);
    game.Send("advance 6");
    dump = game.Dump();
    EXPECT_EQ(dump["store"]["save_failing"], false);
    game.Kill();
    Engine::Prefs reopened(data / "prefs.db");
    EXPECT_EQ(reopened.GetInt("hs"), 42);
    EXPECT_EQ(reopened.GetInt("si"), 2);
}
