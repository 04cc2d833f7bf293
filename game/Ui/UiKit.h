#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Text.h"
#include "game/Ui/Theme.h"

#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Image;
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace VxCore::Gifts {
class GiftProgressView;
}
namespace VxCore::UI {
class Switcher;
}
namespace VxCore::Windows {
class BaseDialog;
}

// The one kit every screen template is built with: placement, shapes, texts, buttons, and the
// pieces several windows share. The look itself is in Theme.h.
namespace Quadrix::Ui {

// Where a child sits in its parent: the anchor point (0..1, y up) that is also its pivot.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A child of the given size placed at offset from the anchor point (y up: a negative y
// moves down from a top anchor).
Engine::GameObject& Node(Engine::GameObject& parent, std::string name, Anchor anchor, Engine::Vector2 offset,
                         Engine::Vector2 size);
// A child filling the parent, inset by the margin on every side.
Engine::GameObject& Fill(Engine::GameObject& parent, std::string name, float margin = 0);
// A child spanning the parent's width (minus margins) at a fixed height from the top.
Engine::GameObject& Row(Engine::GameObject& parent, std::string name, float top, float height,
                        float margin = 0);

Engine::Image& Panel(Engine::GameObject& object, Engine::Color color, float cornerRadius = 0);
// A panel that lets taps through to what is under it.
Engine::Image& Shape(Engine::GameObject& object, Engine::Color color, float cornerRadius = 0);
// A round spot of colour centred at offset from the parent's centre, letting taps through.
Engine::GameObject& Disc(Engine::GameObject& parent, std::string name, Engine::Vector2 offset, float side,
                         Engine::Color color);
// A light bulb drawn from shapes (the font has no bulb glyph), centred in parent.
void Bulb(Engine::GameObject& parent, float size, Engine::Color color);
// A soft drop shadow under the object: a sibling drawn just before it.
Engine::GameObject& DropShadow(Engine::GameObject& object, float spread = 6, float drop = 4);

struct LabelStyle {
    float size = 17;
    Engine::Color color = Theme::Text;
    bool bold = false;
    Engine::HorizontalAlign align = Engine::HorizontalAlign::Center;
    bool wrap = false;
};
Engine::Text& Label(Engine::GameObject& object, std::string text, LabelStyle style = {});
// A child label filling the object.
Engine::Text& LabelChild(Engine::GameObject& parent, std::string name, std::string text,
                         LabelStyle style = {});
// A label whose text is a localization key, translated when the window is created.
Engine::Text& Caption(Engine::GameObject& object, const std::string& key, LabelStyle style);
// Makes a text that holds a key show its translation when the window is created.
void Translated(Engine::Text& text);

enum class ButtonKind { Primary, Accent, Secondary, Danger, Ghost };
// A rounded button on the object, with its label in a child named "Label".
Engine::Button& MakeButton(Engine::GameObject& object, std::string label,
                           ButtonKind kind = ButtonKind::Primary, float textSize = 19);
// A round button showing a symbol glyph (✕, ⚙, ?, …).
Engine::Button& MakeIconButton(Engine::GameObject& object, std::string glyph,
                               ButtonKind kind = ButtonKind::Secondary);
// A button whose caption is a localization key; a wrapping caption takes a second line when long.
Engine::Button& CaptionButton(Engine::GameObject& object, const std::string& key,
                              ButtonKind kind = ButtonKind::Primary, float textSize = 19, bool wrap = true);

// The standard full-screen window root: a screen-filling object with the background.
Engine::GameObject& WindowRoot(Engine::GameObject& root, Engine::Color background);

// The content area of a full-screen window: it fills the root, clear of the screen's cut-outs.
Engine::GameObject& SafeArea(Engine::GameObject& root);
// The version line at the foot of a menu window.
Engine::Text& VersionLabel(Engine::GameObject& content);

// A dialog frame bound to the dialog: "Background" (dimmed backdrop with its CanvasGroup) and
// "Popup" (with its CanvasGroup) holding the "Panel" that is returned for the content.
Engine::GameObject& MakeDialogFrame(Engine::GameObject& root, VxCore::Windows::BaseDialog& dialog,
                                    Engine::Vector2 panelSize);
// Dialog content: a round badge with a glyph, a title and a wrapped message, from the top of the panel.
void DialogMessage(Engine::GameObject& panel, const std::string& glyph, Engine::Color badge,
                   const std::string& titleKey, const std::string& textKey);

// The window title band: the title key centred and a round close button named closeName at the right.
Engine::Button& Header(Engine::GameObject& root, const std::string& titleKey, const std::string& closeName);

// A white rounded card with a soft shadow, spanning the width at top with the given height.
Engine::GameObject& Card(Engine::GameObject& parent, const std::string& name, float top, float height);

// A tappable row of a card, SettingsRowHeight high: a round icon, the caption and, unless chevron is
// false, a "›" at the right.
inline constexpr float SettingsRowHeight = 52;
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
Engine::GameObject& TileLogo(Engine::GameObject& parent, const std::string& name, Anchor anchor,
                             Engine::Vector2 offset, float tile);

// How a gift bar looks where it stands; every bar has the same parts.
struct GiftBarLook {
    Engine::Color track, fill;
    float corner;          // of the track and the fill
    LabelStyle label;      // the "x_of_y" count
    std::string labelText; // shown until the view sets the count
    Anchor placeAnchor;    // the present's place, on the bar
    Engine::Vector2 placeOffset, placeSize;
    Engine::Color shadow;
    float shadowCorner;
    float boxInset;
    Engine::Color box;
    float boxCorner;
    LabelStyle awardLabel;
    Engine::Vector2 centre; // where the opened present shows its award, from the parent's centre
};
// The gift bar under parent: the track with its fill and count, the present at its end (dressed by
// dressBox) and the point the award is shown at; the view is bound to these parts.
VxCore::Gifts::GiftProgressView& GiftBar(Engine::GameObject& parent, Anchor anchor, Engine::Vector2 offset,
                                         Engine::Vector2 size, const GiftBarLook& look,
                                         const std::function<void(Engine::GameObject& box)>& dressBox);

} // namespace Quadrix::Ui
