/*
 * Works out window sizes that follow the screen's proportions and stores a window's place as a
 * small JSON file. Loading checks only that the numbers are usable; whether the place still lies
 * on a screen is a separate question, which the caller puts to MostlyVisible.
 */
#include "engine/desktop/WindowGeometry.h"

#include "engine/Io/Files.h"
#include "engine/Io/Json.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {
namespace {

// Smaller than this a grid cell stops being tappable.
constexpr int MinWidth = 188;
// A saved-place file is a handful of numbers.
constexpr std::size_t MaxFileBytes = 4096;

double Aspect(Vector2 logical) { return logical.x / std::max(1.0, double(logical.y)); }

} // namespace

// Tries the full height first and falls back to the full width. A 1080 x 1920 screen in a 1920 x
// 1040 area with borders 0 and 40 gets height 1000 and width floor(562.5) = 562.
WindowRect FitToWorkArea(Vector2 logical, const WindowRect& workArea, int bordersWide, int bordersHigh) {
    const double aspect = Aspect(logical);
    const int availW = std::max(1, workArea.w - bordersWide), availH = std::max(1, workArea.h - bordersHigh);
    int h = availH;
    int w = static_cast<int>(std::floor(h * aspect));
    if (w > availW) {
        w = availW;
        h = static_cast<int>(std::floor(w / aspect));
    }
    // The minimum is applied last and wins over the fit, so in a very small work area the window
    // can exceed the space.
    WindowRect r{0, 0, std::max(w, MinWidth), std::max(h, static_cast<int>(MinWidth / aspect))};
    r.x = workArea.x + (workArea.w - r.w - bordersWide) / 2;
    // The whole of bordersHigh is counted as lying above the content, like a title bar, so y moves
    // down past it.
    r.y = workArea.y + (workArea.h - r.h - bordersHigh) / 2 + bordersHigh;
    return r;
}

// At aspect 0.5625 a 600 x 800 window becomes 450 x 800; at 400 x 800 the width 450 would not fit,
// so it becomes 400 x 711.
WindowRect KeepProportions(Vector2 logical, const WindowRect& window) {
    const double aspect = Aspect(logical);
    WindowRect r = window;
    r.h = std::max(window.h, static_cast<int>(MinWidth / aspect));
    r.w = static_cast<int>(std::lround(r.h * aspect));
    if (r.w > window.w && window.w >= MinWidth) {
        r.w = window.w;
        r.h = static_cast<int>(std::lround(r.w / aspect));
    }
    return r;
}

bool MostlyVisible(const WindowRect& window, const WindowRect& workArea) {
    const long left = std::max(window.x, workArea.x),
               right = std::min(window.x + window.w, workArea.x + workArea.w);
    const long top = std::max(window.y, workArea.y),
               bottom = std::min(window.y + window.h, workArea.y + workArea.h);
    // Without this test two negative extents would multiply to a positive area, and a window off
    // the area both ways could pass.
    if (right <= left || bottom <= top || window.w <= 0 || window.h <= 0) return false;
    return (right - left) * (bottom - top) * 4 >= long(window.w) * window.h;
}

std::optional<WindowRect> LoadWindowRect(const std::string& file) {
    if (file.empty() || !Files::IsFile(file)) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) > MaxFileBytes || ec) return std::nullopt;
    const auto text = Files::ReadText(file);
    if (!text) return std::nullopt;
    const auto parsed = Json::Parse(*text);
    if (!parsed) return std::nullopt;
    const auto& v = parsed.Value();
    const auto x = Json::GetInt(v, "x"), y = Json::GetInt(v, "y"), w = Json::GetInt(v, "w"),
               h = Json::GetInt(v, "h");
    // x and y may be negative, as on a screen left of or above the main one; a size may not.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return WindowRect{*x, *y, *w, *h};
}

bool SaveWindowRect(const std::string& file, const WindowRect& window) {
    if (file.empty()) return false;
    Json::Ordered v;
    v["x"] = window.x, v["y"] = window.y, v["w"] = window.w, v["h"] = window.h;
    return Files::WriteText(file, Json::Write(v));
}

} // namespace Engine::Desktop
