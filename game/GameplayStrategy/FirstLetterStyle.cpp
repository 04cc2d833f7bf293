/*
 * Parses two hex colours and derives a paler third.
 */
#include "game/GameplayStrategy/FirstLetterStyle.h"

namespace Quadrix {
namespace {

// A channel of 0 becomes 0.8 and 0.5 becomes 0.9; alpha is kept.
Engine::Color Lighten(Engine::Color c) {
    const auto towardsWhite = [](float channel) { return 1.f - 0.2f * (1.f - channel); };
    return {towardsWhite(c.r), towardsWhite(c.g), towardsWhite(c.b), c.a};
}

} // namespace

// MainColor must be initialised before Lighten reads it.
FirstLetterStyle::FirstLetterStyle(std::string_view mainColor, std::string_view lightColor)
    : MainColor(Engine::Color::FromHex(mainColor).value_or(Engine::Color::Black())),
      TransparentMainColor(Lighten(MainColor)),
      LightColor(Engine::Color::FromHex(lightColor).value_or(Engine::Color::White())) {}

} // namespace Quadrix
