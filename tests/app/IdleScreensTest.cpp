// The desktop window sleeps whenever the runtime has nothing due. On the real screens, driven
// headless on the manual clock, count the frames after which the runtime still wanted the next
// one at once: none on a still screen, every one while the tutorial's hand animates.
#include "app/Application.h"
#include "app/GameSetup.h"
#include "app/Harness.h"
#include "app/LaunchOptions.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Settings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class IdleScreens : public ::testing::Test {
protected:
    IdleScreens() {
        App::LaunchOptions options;
        options.headless = true;
        options.dataDir = _dir.Path();
        options.assetsDir = fs::path(QUADRIX_SOURCE_DIR) / "content";
        options.settingsFile = fs::path(QUADRIX_SOURCE_DIR) / "content" / "settings.json";
        App::ApplyProcessOptions(options);
        // No analytics uploads: their retries against an address nobody serves are network work, not
        // the screen's.
        Engine::Settings::SetCurrent(Engine::Settings::Current().With("analytics_endpoint", "\"\""));
        _harness = std::make_unique<App::Harness>(
            [this, options] {
                auto app = std::make_unique<App::Application>(options, App::SetUpGameScene);
                _app = app.get();
                return app;
            },
            App::GameHarnessHooks, _out, _err);
    }

    void Run(const std::vector<std::string>& lines) {
        for (const auto& line : lines)
            ASSERT_TRUE(_harness->Execute(line)) << line << ": " << _err.str();
    }

    // Plays the level on screen to its end as a player who knows the answer: the far end of the
    // selected word's line, else the first word offered, else the first letter of a word left.
    void SolveLevel() {
        for (int taps = 0; taps < 40; ++taps) {
            const auto level = nlohmann::json::parse(_harness->Dump())["level"];
            ASSERT_FALSE(level.is_null());
            if (level["finished"].get<bool>()) return;
            const auto& words = level["words"];
            std::string tap;
            if (!level["current_word"].is_null())
                tap = "tap-cell " +
                      std::to_string(
                          words.at(level["current_word"].get<std::size_t>())["cells"].back().get<int>());
            else if (!level["offered"].empty())
                tap = "tap-word 0";
            else
                for (const auto& word : words)
                    if (tap.empty() && word["state"] != "Finished")
                        tap = "tap-cell " + std::to_string(word["cells"].front().get<int>());
            Run({tap, "advance 0.9"});
        }
        FAIL() << "the level did not end";
    }

    // Frames over the given seconds after which the next frame was due at once.
    int BusyFrames(double seconds) {
        int busy = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            _app->Tick();
            if (_app->Runtime().SecondsUntilDue() == 0) ++busy;
        }
        return busy;
    }

    TempDir _dir;
    std::ostringstream _out, _err;
    App::Application* _app = nullptr;
    std::unique_ptr<App::Harness> _harness;
};

TEST_F(IdleScreens, StillMainMenuGameAndWinWindowsTickNoFrames) {
    Run({"pref tuf 1", "relaunch", "advance 3", "expect /windows [\"MainWindow\"]"});
    EXPECT_EQ(BusyFrames(10), 0) << "main menu";
    Run({"tap _playButton", "advance 2", "expect /windows [\"QuadrixGameWindow\"]"});
    EXPECT_EQ(BusyFrames(10), 0) << "game window";
    SolveLevel();
    Run({"advance 3", "expect /windows [\"QuadrixWinWindow\"]", "advance 5"});
    EXPECT_EQ(BusyFrames(10), 0) << "win window after its animations";
}

TEST_F(IdleScreens, TheTutorialHandKeepsAnimating) {
    // First launch: the tutorial level; its info page closed, the hand points at the first letter.
    Run({"advance 2.7", "tap _tutorialQuadrixInfoPage/_button", "advance 1"});
    EXPECT_EQ(BusyFrames(5), 5 * 60);
}

} // namespace
