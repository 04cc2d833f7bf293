/*
 * Runs the real window loop without a display and checks how SDL events reach the game. Each test
 * fills script with actions by frame number, and Run hooks them into the update stage and starts
 * the loop. An action pushes SDL events, which the loop picks up after the frame, so their effect
 * shows in the next one. That is why actions are spaced out and expected frames lie one behind the
 * frame that pushed the event. A pushed quit event ends the run.
 */
#include "engine/Core/Runtime.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Input.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/WindowGeometry.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

using namespace Engine;

namespace {

// Runs the real window on SDL's offscreen driver and feeds it events from inside frames,
// as a user would between them.
class RunWindowTest : public ::testing::Test {
protected:
    // SDL reads the variable when its video part starts, so it must be set before RunWindow is
    // called.
    RunWindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~RunWindowTest() override { unsetenv("SDL_VIDEODRIVER"); }

    Runtime runtime{std::make_unique<ManualClock>()};
    Scene scene;
    // Numbers follow the runtime's frame count, which goes on over several runs, so a second run
    // needs keys above the count already reached.
    std::map<std::uint64_t, std::function<void()>> script; // by frame number
    int clicks = 0;

    void AddButton(Rect r) {
        GameObject& o = scene.Root().AddChild("Button");
        o.transform().SetAnchors({0, 1}, {0, 1});
        o.transform().SetPivot({0, 1});
        o.transform().SetAnchoredPosition({r.x, -r.y});
        o.transform().SetSizeDelta({r.width, r.height});
        o.AddComponent<Image>();
        o.AddComponent<Button>().OnClick.Add([this] { ++clicks; });
    }

    int Run(Desktop::WindowOptions options = {}) {
        runtime.AddHook(Stage::Update, [this] {
            if (auto it = script.find(runtime.FrameCount()); it != script.end()) it->second();
        });
        // 750 by 1624 is the logical 375 by 812 at scale 2. With a geometry file the size is left
        // open, so that the window can take it from there.
        if (!options.width && options.geometryFile.empty()) options.width = 750, options.height = 1624;
        // Ends the loop if the quit event never comes, so a broken test fails instead of hanging.
        options.maxFrames = 100;
        return Desktop::RunWindow(runtime, scene, options);
    }
};

// Takes window pixels, not logical points. SDL copies a pushed event, so the same variable can
// serve for the release, at the same position.
void Click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
}

void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Only announces the change. The window itself keeps its size and state.
void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace

TEST_F(RunWindowTest, ClicksBecomeTapsInLogicalPointsAndBackKeysAreSeen) {
    // The button covers 40 to 60 by 90 to 110. A click at pixel (100, 200) is the point (50, 100),
    // its centre, while pixel 200 is the point 100, well to the right.
    AddButton({40, 90, 20, 20}); // logical; the window is at scale 2
    std::vector<std::uint64_t> backFrames;
    runtime.AddHook(Stage::Update, [&] {
        if (Input::BackPressedThisFrame()) backFrames.push_back(runtime.FrameCount());
    });
    script[1] = [] { Click(100, 200); }; // inside the button
    script[3] = [] { Click(200, 200); }; // beside it
    script[5] = [] { Key(SDLK_ESCAPE); };
    script[7] = [] { Key(SDLK_AC_BACK); };
    script[9] = Quit;
    bool quitCalled = false;
    Desktop::WindowOptions options;
    options.onQuit = [&] { quitCalled = true; };
    EXPECT_EQ(Run(options), 0);
    EXPECT_EQ(clicks, 1);
    // The keys pushed in frames 5 and 7 are seen in 6 and 8, each for a single frame.
    EXPECT_EQ(backFrames, (std::vector<std::uint64_t>{6, 8}));
    EXPECT_TRUE(quitCalled);
    EXPECT_EQ(runtime.FrameCount(), 9u) << "closing the window ends the loop at once";
}

TEST_F(RunWindowTest, FocusLossPausesAndFocusGainResumesOnce) {
    std::vector<bool> pauses;
    scene.ApplicationPaused.Add([&](bool paused) { pauses.push_back(paused); });
    script[1] = [] {
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        // Minimizing a window brings both events, but the game must hear of one pause.
        WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    };
    script[3] = [] { WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); };
    script[4] = Quit;
    Run();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(RunWindowTest, ResizedWindowIsLetterboxedAndTinyWindowKeepsRunning) {
    AddButton({40, 90, 20, 20});
    // The scale is the smaller of 750 / 375 and 812 / 812, which is 1. The 375 pixels left over in
    // width are shared between the two bars.
    script[1] = [] { SDL_SetWindowSize(SDL_GetWindowFromID(1), 750, 812); };
    // Now scale 1, content 375 wide, centred: 187 pixels of bar on the left.
    script[3] = [] { Click(187 + 50, 100); };
    // Less the 187 pixel bar, this x is -137 in logical points, so it must hit nothing.
    script[5] = [] { Click(50, 100); }; // on the bar, where the button used to be
    // With hardly any room for content, the loop must still reach the quit in frame 9.
    script[7] = [] { SDL_SetWindowSize(SDL_GetWindowFromID(1), 3, 2); };
    script[9] = Quit;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runtime.FrameCount(), 9u);
}

TEST_F(RunWindowTest, GameKeysAreSeenOnTheNextFrameAndF11TogglesFullScreen) {
    const std::pair<SDL_Keycode, Input::Key> keys[] = {{SDLK_LEFT, Input::Key::Left},
                                                       {SDLK_RIGHT, Input::Key::Right},
                                                       {SDLK_UP, Input::Key::Up},
                                                       {SDLK_DOWN, Input::Key::Down},
                                                       {SDLK_h, Input::Key::H}};
    std::map<int, std::vector<std::uint64_t>> seen; // key number -> frames
    runtime.AddHook(Stage::Update, [&] {
        for (const auto& [sdl, key] : keys)
            if (Input::KeyPressedThisFrame(key)) seen[static_cast<int>(key)].push_back(runtime.FrameCount());
    });
    // Keys go out in frames 1, 3, 5, 7 and 9 and should be seen in 2, 4, 6, 8 and 10. The key is
    // copied into the action, which runs long after this loop has ended.
    for (std::uint64_t i = 0; i < std::size(keys); ++i)
        script[1 + 2 * i] = [sdl = keys[i].first] { Key(sdl); };
    std::vector<bool> fullScreen;
    const auto full = [] {
        // The desktop flag includes the bit of ordinary full screen, so either mode counts.
        return (SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    };
    script[20] = [] { Key(SDLK_F11); };
    // Two frames after the key, so the window has had time to switch. The same key must then lead
    // back.
    script[22] = [&] {
        fullScreen.push_back(full());
        Key(SDLK_F11);
    };
    script[24] = [&] {
        fullScreen.push_back(full());
        Quit();
    };
    EXPECT_EQ(Run(), 0);
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(seen[static_cast<int>(keys[i].second)], (std::vector<std::uint64_t>{2 + 2 * i}))
            << "key " << i;
    EXPECT_EQ(fullScreen, (std::vector<bool>{true, false}));
}

// The one window of the run (ids go up with every window SDL has made).
SDL_Window* TheWindow() {
    // A second run opens a window with a higher id, so a fixed id of 1 would no longer find it.
    // The result is null if none of the ids tried belongs to a window.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

TEST_F(RunWindowTest, WindowPlaceIsKeptBetweenRunsInPortraitProportions) {
    const TempDir dir;
    const std::string file = (dir / "window.json").string();
    Desktop::WindowOptions options;
    options.geometryFile = file;
    int w = 0, h = 0;
    script[1] = [&] { SDL_GetWindowSize(TheWindow(), &w, &h); };
    // Chosen to fit the proportions already: 650 * 375 / 812 is about 300.2, which rounds to 300,
    // so restoring must not alter it.
    script[2] = [] { SDL_SetWindowSize(TheWindow(), 300, 650); };
    script[3] = Quit;
    Run(options);
    EXPECT_NEAR(double(w) / h, 375.0 / 812, 0.01) << "the first window is phone-shaped";
    // Read after Run has returned, so the size must have been saved by the time the window closed.
    const auto saved = Desktop::LoadWindowRect(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(std::pair(saved->w, saved->h), std::pair(300, 650));

    script.clear();
    // The frame count doesn't start again with the new run, so the next actions are placed
    // relative to it.
    const auto next = runtime.FrameCount();
    script[next + 1] = [&] { SDL_GetWindowSize(TheWindow(), &w, &h); };
    script[next + 2] = Quit;
    Run(options);
    // The saved size comes back with the proportions kept: the width follows the height.
    EXPECT_EQ(std::pair(w, h), std::pair(300, 650));
}
