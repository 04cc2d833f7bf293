/*
 * Turns anchors, pivot and offsets into sizes and matrices on demand. Setters go through Assign,
 * which advances one global epoch on a real change and so outdates the cache of every rect at
 * once. LocalToCanvas is the only place that refills a cache, parents first; Size and the
 * screen-space queries all rest on it.
 */
#include "engine/Scene/RectTransform.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {
// Starts above the 0 of a new rect's _cacheEpoch, so its first query computes.
std::uint64_t g_epoch = 1;

// Equal values return early, which keeps all caches valid and avoids a redraw.
template <typename T> void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    RectTransform::Touch();
}

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

std::uint64_t RectTransform::Epoch() { return g_epoch; }

void RectTransform::Touch() {
    ++g_epoch;
    Scene::MarkChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) { Assign(_anchorMin, v); }
void RectTransform::SetAnchorMax(Vector2 v) { Assign(_anchorMax, v); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Assign(_anchorMin, min);
    Assign(_anchorMax, max);
}
void RectTransform::SetPivot(Vector2 v) { Assign(_pivot, v); }
void RectTransform::SetAnchoredPosition(Vector2 v) { Assign(_anchoredPosition, v); }
void RectTransform::SetSizeDelta(Vector2 v) { Assign(_sizeDelta, v); }
void RectTransform::SetLocalScale(Vector3 v) { Assign(_localScale, v); }
void RectTransform::SetRotation(float degrees) { Assign(_rotation, degrees); }

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Vector2 RectTransform::ParentSize() const {
    const GameObject* parent = gameObject().Parent();
    return parent ? parent->transform().Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    LocalToCanvas(); // fills the cache
    return _cachedSize;
}

// Solves the size formula for sizeDelta: with anchors 0 to 1 and a parent 375 wide, a width of 300
// stores -75. Only the delta is kept, so the rect still follows later changes of the parent's
// size.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - Mul(_anchorMax - _anchorMin, ParentSize())); }

Rect RectTransform::LocalRect() const {
    const Vector2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Affine2D RectTransform::LocalToParent(Vector2 parentSize) const {
    Vector2 pivotPos = _anchoredPosition;
    if (const GameObject* parent = gameObject().Parent()) {
        const Vector2 parentMin = Mul(parent->transform().Pivot(), parentSize) * -1.f;
        // For a 200 x 100 parent with a centered pivot, parentMin is (-100, -50). Anchors at (0,
        // 1) give the reference (-100, 50), and an offset of (10, -20) puts the pivot at (-90,
        // 30).
        const Vector2 anchorRef =
            parentMin + Mul(_anchorMin + Mul(_anchorMax - _anchorMin, _pivot), parentSize);
        pivotPos = anchorRef + _anchoredPosition;
    } else {
        // A root's rect starts at the canvas origin.
        pivotPos = Mul(_pivot, Size()) + _anchoredPosition;
    }
    // The rightmost matrix applies first: scale and rotation act about the pivot before it is
    // moved into place.
    return Affine2D::Translation(pivotPos) * Affine2D::Rotation(_rotation) *
           Affine2D::Scale(_localScale.x, _localScale.y);
}

Affine2D RectTransform::LocalToCanvas() const {
    if (_cacheEpoch == g_epoch) return _cachedCanvas;
    const GameObject* parent = gameObject().Parent();
    Affine2D parentToCanvas;
    Vector2 parentSize;
    if (parent) {
        // This call must come before _cachedSize is read, because it is what brings the parent's
        // size up to date.
        parentToCanvas = parent->transform().LocalToCanvas();
        parentSize = parent->transform()._cachedSize;
    }
    _cachedSize = Mul(_anchorMax - _anchorMin, parentSize) + _sizeDelta;
    // Without this early mark, that Size() call would enter LocalToCanvas again and recurse
    // without end.
    _cacheEpoch = g_epoch; // LocalToParent of a root reads Size()
    _cachedCanvas = parentToCanvas * LocalToParent(parentSize);
    return _cachedCanvas;
}

Affine2D RectTransform::DrawMatrix() const {
    const Rect r = LocalRect();
    const float canvasHeight = gameObject().Root().transform().Size().y;
    // Flips y: at canvas height 812, canvas y 800 becomes screen y 12.
    const Affine2D canvasToScreen{1, 0, 0, -1, 0, canvasHeight};
    const Affine2D drawToLocal{1, 0, 0, -1, r.x, r.y + r.height};
    return canvasToScreen * LocalToCanvas() * drawToLocal;
}

Rect RectTransform::ScreenRect() const {
    const Affine2D m = DrawMatrix();
    const Vector2 s = Size();
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    const Vector2 corners[] = {m.Apply({0, 0}), m.Apply({s.x, 0}), m.Apply({0, s.y}), m.Apply({s.x, s.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Affine2D m = DrawMatrix();
    // A zero scale flattens the rect and leaves no inverse, so nothing can hit it.
    if (m.Determinant() == 0) return false;
    const Vector2 p = m.Inverse().Apply(screenPoint);
    const Vector2 s = Size();
    // Right and bottom edges are excluded, so a point on the border of two adjoining rects belongs
    // to one.
    return p.x >= 0 && p.y >= 0 && p.x < s.x && p.y < s.y;
}

Vector2 RectTransform::Position() const { return LocalToCanvas().Apply({0, 0}); }

void RectTransform::SetPosition(Vector2 canvasPosition) {
    const GameObject* parent = gameObject().Parent();
    if (!parent) return SetAnchoredPosition(canvasPosition - Mul(_pivot, Size()));
    const Vector2 inParent = parent->transform().LocalToCanvas().Inverse().Apply(canvasPosition);
    const Vector2 current = LocalToParent(parent->transform().Size()).Apply({0, 0});
    // Shifting by the difference in parent space leaves anchors and pivot as they are.
    SetAnchoredPosition(_anchoredPosition + (inParent - current));
}

} // namespace Engine
