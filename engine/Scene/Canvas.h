#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// With override sorting, this subtree is drawn (and hit-tested) as its own layer in
// sortingOrder; the rest of the scene is layer 0. Equal orders keep tree order.
class Canvas final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

private:
    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

} // namespace Engine
