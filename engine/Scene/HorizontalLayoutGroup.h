#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

enum class TextAnchorRow { Top, Middle, Bottom };
enum class TextAnchorColumn { Left, Center, Right };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lines its active children up left to right, once per frame after Update while enabled.
// A child's width is its LayoutElement's preferred width, else a Text's preferred width
// when it carries one, else its current width. Switching the group off leaves the children
// where they are so they can be moved freely.
class HorizontalLayoutGroup final : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const Engine::Padding& Padding() const { return _padding; }
    void SetPadding(Engine::Padding padding) { _padding = padding; }
    TextAnchorColumn ChildAlignmentX() const { return _alignX; }
    TextAnchorRow ChildAlignmentY() const { return _alignY; }
    void SetChildAlignment(TextAnchorColumn x, TextAnchorRow y) { _alignX = x, _alignY = y; }
    // Resize children to their preferred size (else keep their sizes).
    bool ChildControlSize() const { return _controlSize; }
    void SetChildControlSize(bool value) { _controlSize = value; }

    // Places the children now (also run by the Scene every frame while live).
    void Rebuild();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _spacing = 0;
    Engine::Padding _padding;
    TextAnchorColumn _alignX = TextAnchorColumn::Left;
    TextAnchorRow _alignY = TextAnchorRow::Middle;
    bool _controlSize = false;
};

} // namespace Engine
