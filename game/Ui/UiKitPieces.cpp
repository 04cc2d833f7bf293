/*
 * Assembles the pieces that windows share, such as title bands, cards, settings rows, switches,
 * the logo and dialog messages, out of the kit's placement and styling helpers. Positions are
 * fixed offsets in layout units, so neighbouring parts depend on each other's numbers and have to
 * be adjusted together. Apart from reading the product name from the device services, the
 * functions work only on their arguments and constants.
 */
#include "game/Ui/UiKit.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/UI/Switcher.h"
#include "game/Ui/Theme.h"

#include <cctype>

namespace Quadrix::Ui {
using Engine::Color;

// Title and button are both 44 high and 40 below the top, which keeps them on one line.
Engine::Button& Header(Engine::GameObject& root, const std::string& titleKey, const std::string& closeName) {
    Caption(Node(root, "Title", Anchor::Top, {0, -40}, {240, 44}), titleKey,
            {Theme::HeadingSize, Theme::Text, true});
    auto& close = Node(root, closeName, Anchor::TopRight, {-16, -40}, {44, 44});
    return MakeIconButton(close, "\xE2\x9C\x95"); // ✕
}

// The shape has to come before the shadow, which copies its corner radius: 16 plus half of 6 gives
// 19. The margin of 20 on each side makes the card 40 narrower than its parent.
Engine::GameObject& Card(Engine::GameObject& parent, const std::string& name, float top, float height) {
    auto& card = Row(parent, name, top, height, 20);
    Shape(card, Theme::Surface, Theme::CornerMedium);
    DropShadow(card, 6, 3);
    return card;
}

Engine::Button& SettingsRow(Engine::GameObject& card, const std::string& name, float top,
                            const std::string& glyph, const std::string& captionKey, bool chevron) {
    auto& row = Row(card, name, top, SettingsRowHeight);
    // An invisible panel gives the whole row a surface to receive taps; the icon is a Shape and
    // lets them through.
    Panel(row, Color::Clear());
    auto& icon = Node(row, "Icon", Anchor::Left, {14, 0}, {34, 34});
    Shape(icon, Theme::Primary.WithAlpha(0.12f), 17);
    LabelChild(icon, "Glyph", glyph, {17, Theme::Primary, true});
    // Long translations wrap onto a second line instead of running under the chevron.
    Caption(Node(row, "Caption", Anchor::Left, {62, 0}, {228, SettingsRowHeight}), captionKey,
            {Theme::BodySize, Theme::Text, false, Engine::HorizontalAlign::Left, true});
    // The chevron takes the same place, 14 from the right edge, as Switch does, so a row that
    // holds a switch should be built without it.
    if (chevron)
        Label(Node(row, "Chevron", Anchor::Right, {-14, 0}, {20, SettingsRowHeight}), "\xE2\x80\xBA", // ›
              {26, Theme::TextMuted});
    return row.AddComponent<Engine::Button>();
}

// Row insets both sides equally, so its width and position are overwritten. The line is 76
// narrower than the card and shifted 31 right, which leaves 69 free on the left and 7 on the
// right, so it starts past the icon.
void Divider(Engine::GameObject& card, float top) {
    auto& line = Row(card, "Divider", top, 1);
    line.transform().SetSizeDelta({-76, 1});
    line.transform().SetAnchoredPosition({31, -top});
    Shape(line, Theme::Border, 0);
}

// "On" and "Off" have no image and only mark where the knob rests. At 10 from the centre, the
// 26-wide knob ends at 23 of the track's 26, the same gap of 3 it has above and below. Knob
// position and track colour both start as off and must agree.
VxCore::UI::Switcher& Switch(Engine::GameObject& row, const std::string& name) {
    constexpr Color Off{0.808f, 0.800f, 0.894f};
    auto& root = Node(row, name, Anchor::Right, {-14, 0}, {52, 32});
    auto& track = Shape(root, Off, 16);
    auto& on = Node(root, "On", Anchor::Center, {10, 0}, {26, 26});
    auto& off = Node(root, "Off", Anchor::Center, {-10, 0}, {26, 26});
    auto& knob = Node(root, "Pointer", Anchor::Center, {-10, 0}, {26, 26});
    Shape(knob, Theme::Surface, 13);
    auto& switcher = root.AddComponent<VxCore::UI::Switcher>();
    switcher.BindParts({&knob.transform(), &on.transform(), &off.transform(), &track, Theme::Success, Off});
    return switcher;
}

std::string UpperProductName() {
    std::string name = Engine::DeviceServices::Current().device->ProductName();
    // Works byte by byte; the cast to unsigned char is needed because toupper is undefined for
    // negative values other than EOF.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Row and column must be 0 to 2, as the table is indexed without a check.
LogoTile LogoTileAt(int row, int column) {
    static const char* const Letters[LogoSide][LogoSide] = {
        {"Q", "U", "A"}, {"W", "O", "R"}, {"D", "S", "X"}};
    // The found word runs down the diagonal, its first letter in the accent colour.
    const bool found = row == column;
    // The top left tile is also on the diagonal, so it has to be tested first to get the accent
    // colour.
    const Color fill = row == 0 && column == 0 ? Theme::Accent : found ? Theme::Primary : Theme::Surface;
    return {Letters[row][column], fill, found ? Theme::TextOnPrimary : Theme::Text, !found};
}

// With tile = 50 the gap is 6 and the side 3 * 50 + 2 * 6 = 162. The cell at row 1, column 2 then
// lands at {112, -56}, y being negative because rows go down from the top left.
Engine::GameObject& TileLogo(Engine::GameObject& parent, const std::string& name, Anchor anchor,
                             Engine::Vector2 offset, float tile) {
    const float gap = tile * LogoGap;
    const float side = LogoSide * tile + (LogoSide - 1) * gap;
    auto& logo = Node(parent, name, anchor, offset, {side, side});
    for (int r = 0; r < LogoSide; ++r)
        for (int c = 0; c < LogoSide; ++c) {
            const LogoTile t = LogoTileAt(r, c);
            auto& cell = Node(logo, std::string("Tile") + t.letter, Anchor::TopLeft,
                              {c * (tile + gap), -r * (tile + gap)}, {tile, tile});
            Shape(cell, t.fill, tile * LogoCorner);
            if (t.bordered) cell.GetComponent<Engine::Image>()->SetBorder(2, Theme::Border);
            LabelChild(cell, "Letter", t.letter, {tile * 0.5f, t.ink, true});
        }
    return logo;
}

// Measured from the panel's top, the badge covers 28 to 92, the title 104 to 138 and the message
// 140 to 206. Further content belongs below 206, and the panel has to be wider than the 270-unit
// title.
void DialogMessage(Engine::GameObject& panel, const std::string& glyph, Color badge,
                   const std::string& titleKey, const std::string& textKey) {
    auto& icon = Node(panel, "Badge", Anchor::Top, {0, -28}, {64, 64});
    Shape(icon, badge.WithAlpha(0.14f), 32);
    LabelChild(icon, "Glyph", glyph, {30, badge, true});
    Caption(Node(panel, "Title", Anchor::Top, {0, -104}, {270, 34}), titleKey,
            {Theme::HeadingSize, Theme::Text, true});
    Caption(Node(panel, "Message", Anchor::Top, {0, -140}, {265, 66}), textKey,
            {Theme::BodySize, Theme::TextMuted, false, Engine::HorizontalAlign::Center, true});
}

} // namespace Quadrix::Ui
