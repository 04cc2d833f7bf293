/*
 * Compile-time colours, corner radii, text sizes and a button height that the interface builders
 * read directly. Being inline constexpr, the values can be included by several source files and
 * used in default member values, as LabelStyle does with Text.
 */
#pragma once
#include "engine/Core/Math.h"

namespace Quadrix::Ui {

// The game's look in one place, so every screen shares it.
namespace Theme {
using Engine::Color;

inline constexpr Color Background{0.957f, 0.949f, 0.992f};    // soft lavender white
inline constexpr Color BackgroundTop{0.894f, 0.886f, 0.984f}; // header band
inline constexpr Color Surface{1, 1, 1};
inline constexpr Color SurfaceMuted{0.925f, 0.918f, 0.969f};
inline constexpr Color Primary{0.365f, 0.325f, 0.894f}; // indigo
inline constexpr Color PrimaryDark{0.271f, 0.231f, 0.749f};
inline constexpr Color Accent{1.0f, 0.647f, 0.173f}; // warm orange
inline constexpr Color AccentDark{0.902f, 0.518f, 0.071f};
inline constexpr Color Heart{0.937f, 0.294f, 0.380f};
inline constexpr Color Success{0.196f, 0.741f, 0.494f};
inline constexpr Color Danger{0.996f, 0.267f, 0.271f};
inline constexpr Color Text{0.161f, 0.153f, 0.275f}; // deep ink
inline constexpr Color TextMuted{0.478f, 0.467f, 0.604f};
inline constexpr Color TextOnPrimary{1, 1, 1};
inline constexpr Color Border{0.847f, 0.839f, 0.937f};
// The same ink as Text at 10% alpha, so a change to that ink has to be made here too.
inline constexpr Color Shadow{0.161f, 0.153f, 0.275f, 0.10f};
inline constexpr Color Backdrop{0.078f, 0.071f, 0.157f, 0.55f};

inline constexpr float CornerLarge = 24;
inline constexpr float CornerMedium = 16;
inline constexpr float CornerSmall = 10;

inline constexpr float TitleSize = 30;
inline constexpr float HeadingSize = 22;
inline constexpr float BodySize = 17;
inline constexpr float SmallSize = 14;
// MakeButton and CaptionButton default to a literal 19, so changing this value alone does not
// resize their labels.
inline constexpr float ButtonTextSize = 19;
inline constexpr float ButtonHeight = 56;
} // namespace Theme

} // namespace Quadrix::Ui
