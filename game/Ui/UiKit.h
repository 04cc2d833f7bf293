#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Text.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine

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
// A soft drop shadow under the object: a sibling drawn just before it.
Engine::GameObject& DropShadow(Engine::GameObject& object, float spread = 6, float drop = 4);

struct LabelStyle {
    float size = 17;
    Engine::Color color{0.161f, 0.153f, 0.275f};
    bool bold = false;
    Engine::HorizontalAlign align = Engine::HorizontalAlign::Center;
    bool wrap = false;
};
Engine::Text& Label(Engine::GameObject& object, std::string text, LabelStyle style = {});
// A child label filling the object.
Engine::Text& LabelChild(Engine::GameObject& parent, std::string name, std::string text,
                         LabelStyle style = {});

enum class ButtonKind { Primary, Accent, Secondary, Danger, Ghost };
// A rounded button on the object, with its label in a child named "Label".
Engine::Button& MakeButton(Engine::GameObject& object, std::string label,
                           ButtonKind kind = ButtonKind::Primary, float textSize = 19);
// A round button showing a symbol glyph (✕, ⚙, ?, …).
Engine::Button& MakeIconButton(Engine::GameObject& object, std::string glyph,
                               ButtonKind kind = ButtonKind::Secondary);

// The standard full-screen window root: a screen-filling object with the background.
Engine::GameObject& WindowRoot(Engine::GameObject& root, Engine::Color background);

// A dialog frame: "Background" (dimmed backdrop with its CanvasGroup) and "Popup" (the
// panel with its CanvasGroup), returned for BaseDialog's fields.
struct DialogFrame {
    Engine::CanvasGroup* background;
    Engine::CanvasGroup* popupGroup;
    Engine::RectTransform* popup;
    Engine::GameObject* panel;
};
DialogFrame MakeDialogFrame(Engine::GameObject& root, Engine::Vector2 panelSize);

} // namespace Quadrix::Ui
