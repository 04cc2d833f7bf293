#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

// With override sorting, this subtree is drawn (and hit-tested) as its own layer in
// sortingOrder; the rest of the scene is layer 0. Equal orders keep tree order.
// A root canvas (none above it) covers the screen; its scale factor, in screen pixels per
// layout unit, sets the scene's layout size to the screen's pixels over that factor.
class Canvas final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value);
    bool IsRootCanvas() const;
    // The screen's pixels, which a root canvas covers.
    Vector2 PixelSize() const;

private:
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

} // namespace Engine
