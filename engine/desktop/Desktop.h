#pragma once
#include "engine/Core/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Runtime;
class Scene;
} // namespace Engine

namespace Engine::Desktop {

// Pixel size of the phone-shaped picture: the 375 x 812 logical screen at scale 2.
constexpr int DefaultWidth = 750;
constexpr int DefaultHeight = 1624;

// Draws the scene as it is now into a PNG file of the given size, with no window and no
// display. False, with the reason logged, when the file cannot be written.
bool RenderSceneToPng(const Scene& scene, const std::string& path, int width = DefaultWidth,
                      int height = DefaultHeight, const std::string& assetsDir = {});

// Makes Text::PreferredSize measure with pango, as the renderer lays text out.
void InstallTextMeasurer();

// A message naming the missing font, or empty when the fonts the renderer needs are there.
std::string MissingFontError();

// A message box the player can read before the game ends (no window of ours exists yet);
// false when there is no display to show it on.
bool ShowErrorMessage(const std::string& title, const std::string& message);

struct WindowOptions {
    // Window title; empty takes "product_name" from the current settings ("Quadrix" without one).
    std::string title;
    // Folder that relative sprite paths are read from; empty: the engine's assets folder.
    std::string assetsDir;
    Color background = Color::White();
    // Initial window size in pixels; 0 picks the largest phone-shaped window that fits the
    // screen's work area (or the place saved in geometryFile).
    int width = 0, height = 0;
    // Where the window's size and place are kept between runs; empty: not kept.
    std::string geometryFile;
    // Called when the window is closed, before RunWindow returns (flush what must survive).
    std::function<void()> onQuit;
    // Called once the first frame is on screen (start-up timing).
    std::function<void()> onFirstFrame;
    // Stop after this many frames (0: run until the window closes); for benchmarks and tests.
    std::uint64_t maxFrames = 0;
};

// Opens the desktop window and runs the frame loop until it is closed: window events
// become taps (in logical screen points), the back key, the game's keys (arrows, H) and
// pause / resume; F11 toggles full screen; each frame
// ticks the runtime and draws what changed. Returns the process exit code; 1 with a
// message on stderr when there is no display or the font is missing.
int RunWindow(Runtime& runtime, Scene& scene, const WindowOptions& options = {});

} // namespace Engine::Desktop
