#pragma once
#include "engine/Core/Math.h"

#include <optional>
#include <string>

namespace Engine::Desktop {

// Where a window sits on the desktop, in window units (SDL's window coordinates).
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The largest window of the screen's proportions that fits the work area once the window
// manager's borders are added, centred in it.
WindowRect FitToWorkArea(Vector2 logical, const WindowRect& workArea, int bordersWide, int bordersHigh);

// The size closest to w x h that keeps the screen's proportions (the width follows the height
// unless that would not fit the width asked).
WindowRect KeepProportions(Vector2 logical, const WindowRect& window);

// True when at least a quarter of the window lies on the work area (a saved place on a screen
// that has since gone is not restored).
bool MostlyVisible(const WindowRect& window, const WindowRect& workArea);

// The window's place as saved by SaveWindowRect; none when missing or unreadable.
std::optional<WindowRect> LoadWindowRect(const std::string& file);
bool SaveWindowRect(const std::string& file, const WindowRect& window);

} // namespace Engine::Desktop
