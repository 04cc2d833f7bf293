/*
 * Places a group's children in a row. Enabling adds the group to the current Scene's layout list
 * and disabling removes it. Rebuild first measures the children, because alignment needs the total
 * width, then writes anchors, size and position to each one.
 */
#include "engine/Scene/HorizontalLayoutGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/LayoutElement.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"

#include <algorithm>

namespace Engine {
namespace {
struct Item {
    RectTransform* rect;
    Vector2 size;
};

// Text replaces both axes, then a LayoutElement overrides each axis whose value is not negative. A
// Text of 80 x 20 with a preferred width of 120 and height of -1 gives 120 x 20.
Vector2 PreferredSize(const GameObject& child, bool control) {
    Vector2 size = child.transform().Size();
    if (!control) return size;
    if (const Text* text = child.GetComponent<Text>()) size = text->PreferredSize();
    if (const LayoutElement* e = child.GetComponent<LayoutElement>()) {
        if (e->PreferredWidth() >= 0) size.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) size.y = e->PreferredHeight();
    }
    return size;
}
} // namespace

void HorizontalLayoutGroup::OnEnable() { Scene::Current()._layouts.emplace_back(this); }

void HorizontalLayoutGroup::OnDisable() {
    if (!Scene::HasCurrent()) return;
    // Clears out dead references along with this group's own entry.
    std::erase_if(Scene::Current()._layouts,
                  [this](const Ref<HorizontalLayoutGroup>& r) { return !r || r == this; });
}

void HorizontalLayoutGroup::Rebuild() {
    std::vector<Item> items;
    float total = 0;
    for (const auto& child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        if (const auto* e = child->GetComponent<LayoutElement>(); e && e->IgnoreLayout()) continue;
        const Vector2 size = PreferredSize(*child, _controlSize);
        items.push_back({&child->transform(), size});
        total += size.x;
    }
    if (items.empty()) return;
    total += _spacing * static_cast<float>(items.size() - 1);

    const Vector2 area = transform().Size();
    const float innerWidth = area.x - _padding.left - _padding.right;
    const float innerHeight = area.y - _padding.top - _padding.bottom;
    const float free = innerWidth - total;
    // With width 320, padding 10 on both sides, children 50 and 80 wide and spacing 10, the total
    // is 140 and free is 160, so x starts at 10, 90 or 170 for Left, Center or Right.
    float x = _padding.left + (_alignX == TextAnchorColumn::Center  ? free / 2
                               : _alignX == TextAnchorColumn::Right ? free
                                                                    : 0);
    for (const Item& item : items) {
        const float top = _padding.top + (_alignY == TextAnchorRow::Middle   ? (innerHeight - item.size.y) / 2
                                          : _alignY == TextAnchorRow::Bottom ? innerHeight - item.size.y
                                                                             : 0);
        const Vector2 pivot = item.rect->Pivot();
        item.rect->SetAnchors({0, 1}, {0, 1});
        item.rect->SetSizeDelta(item.size);
        // The position is that of the pivot, measured from the parent's top-left corner with y
        // pointing up, hence the minus sign. With x 90, top 30, size 50 x 20 and a centred pivot
        // it is (115, -40).
        item.rect->SetAnchoredPosition({x + item.size.x * pivot.x, -(top + item.size.y * (1 - pivot.y))});
        x += item.size.x + _spacing;
    }
}

} // namespace Engine
