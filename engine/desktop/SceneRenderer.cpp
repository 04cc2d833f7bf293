/*
 * Flattens a scene into a display list and has FrameRenderer draw it. Render first asks IsCurrent
 * whether size and scene version still match the last draw, and if so does nothing. Otherwise
 * BuildList fits the logical screen into the target and feeds the drawables to ListBuilder in
 * visiting order, which wraps them in BeginGroup and EndGroup items for translucent canvas groups.
 * The list is then prepared and drawn, and the size and version are remembered for the next call.
 */
#include "engine/desktop/SceneRenderer.h"

#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/ParticleEffect.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "engine/desktop/FrameRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Desktop {
namespace {

Affine FromScene(const Affine2D& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// Rotates about the origin: 90 degrees takes (1, 0) to (0, 1).
Affine Rotate(float degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

DrawItem Item(DrawItem::Kind kind, const Affine& m = {}, const Rect& rect = {}) {
    DrawItem item;
    item.kind = kind;
    item.transform = m;
    item.rect = rect;
    return item;
}

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

TextAlign ToAlign(HorizontalAlign a) {
    return a == HorizontalAlign::Left     ? TextAlign::Left
           : a == HorizontalAlign::Center ? TextAlign::Center
                                          : TextAlign::Right;
}
TextVAlign ToVAlign(VerticalAlign a) {
    return a == VerticalAlign::Top      ? TextVAlign::Top
           : a == VerticalAlign::Middle ? TextVAlign::Middle
                                        : TextVAlign::Bottom;
}

// Canvas groups above an object (outermost first) that make it translucent; those
// become group layers so overlapping children fade as one picture.
std::vector<const CanvasGroup*> FadingGroups(const GameObject& object) {
    std::vector<const CanvasGroup*> chain;
    // The walk starts at the object itself, so a group on it counts as well. Fully opaque groups
    // are skipped and cost no layer.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->Alpha() < 1)
            chain.push_back(group);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Appends items to the caller's list while tracking which group layers are open at its end. Call
// Add in drawing order, then Finish once; the list must outlive the builder.
class ListBuilder {
public:
    ListBuilder(std::vector<DrawItem>& out, Affine screenToDevice) : _out(out), _base(screenToDevice) {}

    void Add(const Scene::DrawItem& drawable) {
        const GameObject& object = *drawable.object;
        // Layers are opened and closed before the object's items are added, so those land inside
        // the right group.
        SyncGroups(FadingGroups(object));
        const RectTransform& rt = object.transform();
        const Affine m = _base * FromScene(rt.DrawMatrix());
        const Vector2 size = rt.Size();
        const Rect rect{0, 0, size.x, size.y};
        // Whatever opacity the group layers do not carry stays on the item.
        const float alpha = _groupAlpha > 0 ? std::clamp(drawable.alpha / _groupAlpha, 0.f, 1.f) : 0.f;
        if (drawable.image) AddImage(*drawable.image, m, rect, alpha);
        if (drawable.text) AddText(*drawable.text, m, rect, alpha);
        if (drawable.particles) AddParticles(*drawable.particles, m, alpha);
    }

    // An empty chain closes whatever is still open, which pairs the last BeginGroup items with
    // their ends.
    void Finish() { SyncGroups({}); }

private:
    void SyncGroups(const std::vector<const CanvasGroup*>& chain) {
        std::size_t common = 0;
        // Groups shared from the outermost inwards stay open. Going from A, B to A, C ends B and
        // begins C while A continues, so siblings under A still fade as one layer.
        while (common < chain.size() && common < _open.size() && chain[common] == _open[common])
            ++common;
        while (_open.size() > common) {
            _out.push_back(Item(DrawItem::Kind::EndGroup));
            _open.pop_back();
        }
        for (std::size_t i = common; i < chain.size(); ++i) {
            _out.push_back(Item(DrawItem::Kind::BeginGroup));
            _out.back().alpha = chain[i]->Alpha();
            _open.push_back(chain[i]);
        }
        // The product is rebuilt from the open groups rather than divided back out, which would
        // fail once a group's alpha is 0.
        _groupAlpha = 1;
        for (const auto* g : _open)
            _groupAlpha *= g->Alpha();
    }

    void AddImage(const Image& image, const Affine& m, const Rect& rect, float alpha) {
        // Without a sprite the same fill, radius and border describe a plain shape.
        DrawItem item = Item(image.Sprite() ? DrawItem::Kind::Image : DrawItem::Kind::Shape, m, rect);
        item.fill = Faded(image.Color(), alpha);
        item.radius = image.CornerRadius();
        item.borderWidth = image.BorderWidth();
        item.borderColor = Faded(image.BorderColor(), alpha);
        item.sprite = image.Sprite();
        item.fillAmount = image.FillAmount();
        item.preserveAspect = image.PreserveAspect();
        _out.push_back(std::move(item));
    }

    void AddText(const Text& text, const Affine& m, const Rect& rect, float alpha) {
        if (text.GetText().empty()) return;
        DrawItem item = Item(DrawItem::Kind::Text, m, rect);
        item.text = text.GetText();
        item.fontFamily = text.FontFamily();
        item.fontSize = text.FontSize();
        item.bold = text.Weight() == FontWeight::Bold;
        item.wrap = text.Wrap();
        item.align = ToAlign(text.HAlign());
        item.valign = ToVAlign(text.VAlign());
        item.textColor = Faded(text.Color(), alpha);
        _out.push_back(std::move(item));
    }

    void AddParticles(const ParticleEffect& effect, const Affine& m, float alpha) {
        for (const auto& p : effect.Particles()) {
            // Read right to left, the matrix turns the particle and then moves it to its position.
            // The rect is centred on the origin, so the particle spins about its own middle.
            DrawItem item = Item(DrawItem::Kind::Shape,
                                 m * Affine::Translate(p.position.x, p.position.y) * Rotate(p.rotation),
                                 {-p.size.x / 2, -p.size.y / 2, p.size.x, p.size.y});
            item.fill = Faded(p.color, alpha);
            _out.push_back(std::move(item));
        }
    }

    std::vector<DrawItem>& _out;
    Affine _base;
    // Open groups, outermost first, matching the BeginGroup items in _out that have no EndGroup
    // yet.
    std::vector<const CanvasGroup*> _open;
    float _groupAlpha = 1;
};

} // namespace

SceneRenderer::SceneRenderer(std::string assetsDir)
    : _frames(std::make_unique<FrameRenderer>(std::move(assetsDir))) {}
SceneRenderer::~SceneRenderer() = default;

std::vector<DrawItem> SceneRenderer::BuildList(const Scene& scene, int width, int height) const {
    std::vector<DrawItem> items;
    const Vector2 logical = scene.ScreenSize();
    // An empty size gives an empty list and also keeps the divisions below away from zero.
    if (logical.x <= 0 || logical.y <= 0 || width <= 0 || height <= 0) return items;
    // The smaller ratio keeps the whole screen visible and centred. A logical 800 x 600 in 1920 x
    // 1080 scales by 1.8 to 1440 x 1080, leaving 240 pixels on the left and right.
    const double scale = std::min(width / logical.x, height / logical.y);
    const Affine base = Affine::Translate((width - logical.x * scale) / 2, (height - logical.y * scale) / 2) *
                        Affine::Scale(scale);
    ListBuilder builder(items, base);
    scene.VisitDrawables([&](const Scene::DrawItem& d) { builder.Add(d); });
    builder.Finish();
    return items;
}

bool SceneRenderer::IsCurrent(int width, int height) const {
    // The surface itself is not compared, so a caller passing a fresh one of the same size must
    // use force.
    return _drawnOnce && width == _width && height == _height && Scene::Version() == _drawnVersion;
}

std::vector<PixelRect> SceneRenderer::Render(const Scene& scene, cairo_surface_t* target, bool force) {
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const bool resized = w != _width || h != _height;
    // The version is read before the list is built, so if it moves on meanwhile, the next call
    // sees a difference and draws again.
    const std::uint64_t version = Scene::Version();
    if (!force && IsCurrent(w, h)) return {};
    std::vector<DrawItem> items = BuildList(scene, w, h);
    // FrameRenderer's Render expects bounds, hashes and group ends to be filled in, so Prepare has
    // to come first.
    _frames->Prepare(items);
    auto regions = _frames->Render(target, std::move(items), force || resized);
    _drawnVersion = version;
    _drawnOnce = true;
    _width = w, _height = h;
    return regions;
}

} // namespace Engine::Desktop
