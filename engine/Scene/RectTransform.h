#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Affine2D.h"
#include "engine/Scene/Component.h"

#include <cstdint>

namespace Engine {

// Rectangle layout of a UI object, with the conventions of common UI toolkits:
// local space has y up; anchors are fractions of the parent's rect (0,0 = bottom left);
// anchoredPosition is the pivot's offset from the anchor reference point; sizeDelta is
// the size beyond the anchors' span (with equal anchors it is the size itself).
// So a child anchored at the top-left with pivot (0,1) placed at (x, -y) sits x right
// and y down from the parent's top-left corner.
//
// Canvas space is the root canvas's local space (origin bottom-left, y up, 375 x 812 by
// default); screen space has the origin top-left and y down, in the same units.
class RectTransform final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector3 LocalScale() const { return _localScale; }
    // Degrees, counter-clockwise on screen.
    float Rotation() const { return _rotation; }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetLocalScale(Vector3 v);
    void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, 1}); }
    void SetRotation(float degrees);
    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();

    // Size of the rect now (uses the parent's size when the anchors span it).
    Vector2 Size() const;
    // Sets sizeDelta so that the rect has this size under the parent's current size.
    void SetSize(Vector2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    // The rect in local space (pivot at the origin, y up).
    Rect LocalRect() const;
    // Maps the rect's drawing space — (0,0) top-left .. (width,height) bottom-right, y
    // down — to screen space. The renderer sets this matrix and draws at (0,0,w,h).
    Affine2D DrawMatrix() const;
    // Local space (y up) to canvas space (y up).
    Affine2D LocalToCanvas() const;
    // Bounding box of the rect on screen.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The pivot in canvas space (y up), like a world position.
    Vector2 Position() const;
    void SetPosition(Vector2 canvasPosition);

    // Bumped by every change that can move any rect; lets caches stay valid between changes.
    static std::uint64_t Epoch();
    static void Touch();

private:
    Affine2D LocalToParent(Vector2 parentSize) const;
    Vector2 ParentSize() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100, 100};
    Vector3 _localScale{1, 1, 1};
    float _rotation = 0;

    mutable std::uint64_t _cacheEpoch = 0;
    mutable Affine2D _cachedCanvas;
    mutable Vector2 _cachedSize;
};

} // namespace Engine
