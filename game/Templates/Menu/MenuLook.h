#pragma once
#include "engine/Core/Math.h"
#include "game/Ui/UiKit.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace VxCore::UI {
class Switcher;
}

// Building blocks shared by the menu templates, on top of the game's UI kit.
namespace Quadrix::MenuLook {

// A label whose text is a localization key, translated when the window is created.
Engine::Text& Caption(Engine::GameObject& object, const std::string& key, Ui::LabelStyle style);
// Makes a text that holds a key show its translation when the window is created.
void Translated(Engine::Text& text);
// A button of the UI kit whose caption is a localization key.
Engine::Button& CaptionButton(Engine::GameObject& object, const std::string& key,
                              Ui::ButtonKind kind = Ui::ButtonKind::Primary, float textSize = 19);

// The window title band: the title key centred and a round close button named closeName at the right.
Engine::Button& Header(Engine::GameObject& root, const std::string& titleKey, const std::string& closeName);

// A white rounded card with a soft shadow, spanning the width at top with the given height.
Engine::GameObject& Card(Engine::GameObject& parent, const std::string& name, float top, float height);

// A tappable row of a card: a round icon, the caption and, unless chevron is false, a "›" at the right.
Engine::Button& SettingsRow(Engine::GameObject& card, const std::string& name, float top,
                            const std::string& glyph, const std::string& captionKey, bool chevron = true);
// A thin line between two rows of a card.
void Divider(Engine::GameObject& card, float top);

// A two-state switch at the right of a row; starts off.
VxCore::UI::Switcher& Switch(Engine::GameObject& row, const std::string& name);

// The product name in capitals, as the title screens show it.
std::string UpperProductName();

// One tile of the game's mark (a 3 x 3 grid): its letter and colours.
struct LogoTile {
    const char* letter;
    Engine::Color fill, ink;
    bool bordered;
};
constexpr int LogoSide = 3;
LogoTile LogoTileAt(int row, int column);
// Gap between tiles, and corner radius, as parts of a tile's side.
constexpr float LogoGap = 0.12f, LogoCorner = 0.22f;

// The game's mark: a small grid of letter tiles with one word found across it.
Engine::GameObject& TileLogo(Engine::GameObject& parent, const std::string& name, Ui::Anchor anchor,
                             Engine::Vector2 offset, float tile);

// Dialog content: a round badge with a glyph, a title and a wrapped message, from the top of the panel.
void DialogMessage(Engine::GameObject& panel, const std::string& glyph, Engine::Color badge,
                   const std::string& titleKey, const std::string& textKey);

} // namespace Quadrix::MenuLook
