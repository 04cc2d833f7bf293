/*
 * Paints a display list onto a cairo image surface, redrawing just the regions that differ from
 * the list before. Prepare has to run on a list first: it fills in the bounds, hashes and group
 * ends that the comparison and the drawing rely on. Render then picks the regions, draws the items
 * that touch each one, from a cached bitmap where there is one, and keeps the list for the next
 * comparison. The target must still hold the last picture unless a full redraw is requested, since
 * pixels outside the regions are left alone.
 */
#include "engine/desktop/FrameRenderer.h"

#include "engine/desktop/DirtyRegions.h"
#include "engine/desktop/ImageCache.h"
#include "engine/desktop/Painter.h"
#include "engine/desktop/TextCache.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace Engine::Desktop {
namespace {

// Mixes values in order, so the same values added in another order give another hash. Floats go in
// by bit pattern, so the smallest change counts. Equal hashes are later taken as equal items with
// no further comparison.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    Hasher& Add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return *this;
    }
    Hasher& Add(float v) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    Hasher& Add(double v) { return Add(std::bit_cast<std::uint64_t>(v)); }
    Hasher& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Hasher& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    Hasher& Add(std::string_view s) {
        return Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s)));
    }
    Hasher& Add(const PixelRect& r) {
        return Add(static_cast<std::uint64_t>(r.x))
            .Add(static_cast<std::uint64_t>(r.y))
            .Add(static_cast<std::uint64_t>(r.width))
            .Add(static_cast<std::uint64_t>(r.height));
    }
};

// What an item looks like in its own space, whatever its position.
std::uint64_t ContentHash(const DrawItem& item) {
    Hasher h;
    h.Add(static_cast<std::uint64_t>(item.kind)).Add(item.rect).Add(item.fill);
    switch (item.kind) {
    case DrawItem::Kind::Image:
        // The sprite counts by address: two Sprite objects with the same content still hash
        // differently.
        h.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item.sprite.get())))
            .Add(static_cast<std::uint64_t>(item.preserveAspect));
        [[fallthrough]];
    case DrawItem::Kind::Shape:
        // Shapes are cut by their fill amount too (progress bars).
        h.Add(item.fillAmount).Add(item.radius).Add(item.borderColor).Add(item.borderWidth);
        break;
    case DrawItem::Kind::Text:
        h.Add(std::string_view(item.text))
            .Add(item.fontSize)
            .Add(static_cast<std::uint64_t>(item.bold))
            .Add(static_cast<std::uint64_t>(item.wrap))
            .Add(static_cast<std::uint64_t>(item.align))
            .Add(static_cast<std::uint64_t>(item.valign))
            .Add(item.textColor)
            .Add(std::string_view(item.fontFamily));
        break;
    // Group markers end up here as well, because Render hashes the whole list, but DrawRegion does
    // not read their values.
    default:
        break;
    }
    return h.h;
}

// A transform that flattens an item, such as scale 0, gets empty bounds in Prepare. The item is
// then skipped when drawing, which matters because a singular matrix would put the cairo context
// into an error state.
bool Invertible(const Affine& m) { return std::abs(m.xx * m.yy - m.xy * m.yx) > 1e-12; }

// Takes all four corners so that rotated items are covered, and rounds outwards so that partly
// covered pixels are included: a span from 10.2 to 20.5 becomes x = 10, width 11.
PixelRect DeviceBounds(const Affine& m, const Rect& r) {
    const Vector2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                                m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
    float l = corners[0].x, t = corners[0].y, rt = l, b = t;
    for (const auto& c : corners) {
        l = std::min(l, c.x), t = std::min(t, c.y), rt = std::max(rt, c.x), b = std::max(b, c.y);
    }
    const int x = static_cast<int>(std::floor(l)), y = static_cast<int>(std::floor(t));
    return {x, y, static_cast<int>(std::ceil(rt)) - x, static_cast<int>(std::ceil(b)) - y};
}

cairo_matrix_t ToCairo(const Affine& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// Items drawn again and again at the same scale (grid cells, their letters) are drawn
// once into a bitmap and blitted after that. A key becomes a bitmap in the second frame that
// uses it, so something animating its scale never pays for bitmaps it will not reuse, however
// many regions a frame draws. The bitmaps together stay within one screen's pixels, the least
// recently used going first.
class BitmapCache {
public:
    // Counted in frames that painted something, as Render calls EndFrame only then; a still
    // picture does not age its bitmaps.
    static constexpr std::uint64_t KeepFrames = 300;
    static constexpr long long MaxBitmapPixels = 200 * 200;

    ~BitmapCache() { Clear(); }

    void SetBudget(std::size_t bytes) { _budget = bytes; }
    std::size_t Bytes() const { return _bytes; }

    // Blits the item if a bitmap exists or is worth making; false to draw it directly.
    bool Blit(cairo_t* cr, const DrawItem& item, Painter& painter, std::uint64_t contentHash) {
        if (!item.transform.IsAxisAligned()) return false;
        // Backdrops and cards are cheap to fill inside a dirty region; a bitmap of one costs a
        // whole extra drawing when it is made and a large composite whenever it is used.
        if (item.bounds.Area() > MaxBitmapPixels) return false;
        const double scale = item.transform.xx;
        // Position is left out of the key, so identical cells across a grid share one bitmap.
        // Scale is part of it because the bitmap is drawn at its final pixel size.
        const std::uint64_t key = Hasher{}.Add(contentHash).Add(scale).h;
        Entry& e = _entries[key];
        if (!e.surface) {
            // Counts at most one use per frame: a cell crossing three regions in frame 7 has one
            // use and is drawn directly, and in frame 8 it reaches two and gets its bitmap.
            if (e.uses == 0 || e.lastUsed != _frame) ++e.uses;
            e.lastUsed = _frame;
            if (e.uses < 2) return false;
        }
        e.lastUsed = _frame;
        const Rect ink = painter.LocalInk(item);
        if (!e.surface && !Make(e, item, painter, ink, scale)) return false;
        const Vector2 origin = item.transform.Apply({ink.x, ink.y});
        // Under the identity matrix and at a whole-pixel origin the bitmap is copied without
        // resampling, so it stays sharp; an origin of 10.4 lands on 10. The matrix stays changed
        // afterwards, so direct drawing has to set its own.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, e.surface, std::round(origin.x), std::round(origin.y));
        cairo_paint(cr);
        return true;
    }

    // Drops stale entries first, then the oldest bitmaps until the total fits. Within a frame the
    // total may exceed the budget, as eviction waits until here. Entries still without a bitmap
    // hold no bytes and are not candidates.
    void EndFrame() {
        ++_frame;
        DropUnusedFor(KeepFrames);
        if (_bytes <= _budget) return;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge; // last used, key
        for (const auto& [key, e] : _entries)
            if (e.surface) byAge.emplace_back(e.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [lastUsed, key] : byAge) {
            if (_bytes <= _budget) break;
            const auto it = _entries.find(key);
            Drop(it->second);
            _entries.erase(it);
        }
    }

    // Keeps only what the last few frames drew.
    void Trim() { DropUnusedFor(TrimFrames); }

    void Clear() {
        for (auto& [key, e] : _entries)
            Drop(e);
        _entries.clear();
    }

private:
    // EndFrame has already advanced the counter, so an entry from the latest painted frame has age
    // 1, and 2 keeps the last two painted frames.
    static constexpr std::uint64_t TrimFrames = 2;

    struct Entry {
        cairo_surface_t* surface = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        int uses = 0;
    };

    // Entries without a bitmap expire too, which resets their use count.
    void DropUnusedFor(std::uint64_t frames) {
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (_frame - it->second.lastUsed <= frames) {
                ++it;
                continue;
            }
            Drop(it->second);
            it = _entries.erase(it);
        }
    }

    // False leaves the item to direct drawing. The added pixel makes empty ink come out as size 1,
    // which is refused, as is a bitmap above an eighth of the budget: on a 750 x 1624 target that
    // is 609,000 of 4,872,000 bytes.
    bool Make(Entry& e, const DrawItem& item, Painter& painter, const Rect& ink, double scale) {
        const int w = static_cast<int>(std::ceil(ink.width * scale)) + 1;
        const int h = static_cast<int>(std::ceil(ink.height * scale)) + 1;
        if (w <= 1 || h <= 1 || static_cast<std::size_t>(w) * h * 4 > _budget / 8) return false;
        e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(e.surface);
        // Cairo applies the later call first: the ink's corner moves to the origin, then
        // everything is scaled. The item's own translation is left to Blit.
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -ink.x, -ink.y);
        painter.Paint(cr, item);
        cairo_destroy(cr);
        e.bytes = static_cast<std::size_t>(w) * h * 4;
        _bytes += e.bytes;
        return true;
    }

    // Resetting the entry also zeroes its byte count, so dropping it again subtracts nothing.
    void Drop(Entry& e) {
        if (e.surface) cairo_surface_destroy(e.surface);
        _bytes -= e.bytes;
        e = {};
    }

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::uint64_t _frame = 0;
    std::size_t _bytes = 0;
    std::size_t _budget = 0;
};

} // namespace

struct FrameRenderer::Impl {
    explicit Impl(std::string assetsDir) : images(std::move(assetsDir)), painter(texts, images) {}

    // Members are constructed in declaration order, so texts and images must stay ahead of the
    // painter that is built from them.
    TextCache texts;
    ImageCache images;
    Painter painter;
    BitmapCache bitmaps;
    Color background = Color::White();
    std::vector<DrawItem> previous;
    std::vector<std::uint64_t> previousContent;
    // False makes the next Render repaint the whole target.
    bool drawn = false;
    int width = 0, height = 0;

    void DrawRegion(cairo_t* cr, const std::vector<DrawItem>& items,
                    const std::vector<std::uint64_t>& content, const PixelRect& clip);
};

FrameRenderer::FrameRenderer(std::string assetsDir) : _impl(std::make_unique<Impl>(std::move(assetsDir))) {}
FrameRenderer::~FrameRenderer() = default;

// The background is in no item's hash, so comparing lists would miss the change; hence the full
// redraw.
void FrameRenderer::SetBackground(Color color) {
    if (color == _impl->background) return;
    _impl->background = color;
    Invalidate();
}

ImageCache& FrameRenderer::Images() { return _impl->images; }

void FrameRenderer::Invalidate() { _impl->drawn = false; }

void FrameRenderer::Trim() {
    _impl->bitmaps.Trim();
    _impl->texts.Trim();
}

std::size_t FrameRenderer::BitmapBytes() const { return _impl->bitmaps.Bytes(); }

// Walks the list once with a stack of open groups. A group's bounds grow as its items are visited,
// and its own hash can be set only at its end, when those bounds are complete.
void FrameRenderer::Prepare(std::vector<DrawItem>& items) {
    struct Open {
        std::size_t index;
        std::uint64_t outerContext;
    };
    std::vector<Open> open;
    // Mixed into the hash of the items inside a group, so changing the group's alpha marks them as
    // changed although they did not move. The group's index takes part too, so a group that shifts
    // in the list also has its items redrawn.
    std::uint64_t context = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        DrawItem& item = items[i];
        switch (item.kind) {
        case DrawItem::Kind::BeginGroup:
            open.push_back({i, context});
            context = Hasher{}.Add(context).Add(item.alpha).Add(static_cast<std::uint64_t>(i)).h;
            item.bounds = {};
            break;
        case DrawItem::Kind::EndGroup: {
            if (open.empty()) break; // unbalanced: ignore the stray end
            DrawItem& begin = items[open.back().index];
            context = open.back().outerContext;
            open.pop_back();
            begin.groupEnd = static_cast<std::uint32_t>(i);
            item.bounds = begin.bounds;
            begin.hash = Hasher{}.Add(context).Add(begin.alpha).Add(begin.bounds).h;
            // The extra value keeps an end marker from matching its own begin marker.
            item.hash = Hasher{begin.hash}.Add(std::uint64_t{1}).h;
            if (!open.empty())
                items[open.back().index].bounds = items[open.back().index].bounds.Union(begin.bounds);
            break;
        }
        default:
            item.bounds = Invertible(item.transform)
                              ? DeviceBounds(item.transform, _impl->painter.LocalInk(item))
                              : PixelRect{};
            // The full transform takes part, so a moved item matches nothing in the old list, and
            // both its old and its new place are repainted.
            item.hash = Hasher{ContentHash(item)}
                            .Add(context)
                            .Add(item.transform.xx)
                            .Add(item.transform.yx)
                            .Add(item.transform.xy)
                            .Add(item.transform.yy)
                            .Add(item.transform.x0)
                            .Add(item.transform.y0)
                            .h;
            if (!open.empty())
                items[open.back().index].bounds = items[open.back().index].bounds.Union(item.bounds);
            break;
        }
    }
    // Close groups left open so drawing never pops what it did not push.
    while (!open.empty()) {
        DrawItem end;
        end.kind = DrawItem::Kind::EndGroup;
        items.push_back(end);
        // Taken after push_back, which may reallocate the vector and would leave an earlier
        // reference dangling.
        DrawItem& begin = items[open.back().index];
        begin.groupEnd = static_cast<std::uint32_t>(items.size() - 1);
        begin.hash = Hasher{open.back().outerContext}.Add(begin.alpha).Add(begin.bounds).h;
        items.back().bounds = begin.bounds;
        items.back().hash = Hasher{begin.hash}.Add(std::uint64_t{1}).h;
        open.pop_back();
        if (!open.empty())
            items[open.back().index].bounds = items[open.back().index].bounds.Union(begin.bounds);
    }
}

void FrameRenderer::Impl::DrawRegion(cairo_t* cr, const std::vector<DrawItem>& items,
                                     const std::vector<std::uint64_t>& content, const PixelRect& clip) {
    cairo_save(cr);
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    // SOURCE replaces the old pixels, alpha included; OVER would blend a translucent background
    // with the previous picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    std::vector<const DrawItem*> groups;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        switch (item.kind) {
        case DrawItem::Kind::BeginGroup:
            if (item.alpha <= 0 || !item.bounds.Intersects(clip)) {
                // Jumps to the matching end, and the loop's increment steps past it, so a skipped
                // group neither pushes nor pops.
                i = item.groupEnd;
                break;
            }
            groups.push_back(&item);
            cairo_save(cr);
            if (item.alpha < 1) {
                // The group layer only needs to cover the group, not the whole region.
                cairo_identity_matrix(cr);
                cairo_rectangle(cr, item.bounds.x, item.bounds.y, item.bounds.width, item.bounds.height);
                cairo_clip(cr);
                // The items are collected in a layer that is faded as a whole; fading them one by
                // one would let overlapping items show through each other.
                cairo_push_group(cr);
            }
            break;
        case DrawItem::Kind::EndGroup: {
            if (groups.empty()) break;
            const float alpha = groups.back()->alpha;
            groups.pop_back();
            if (alpha < 1) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, alpha);
            }
            // Pairs with the save made at the group's start and lifts the group's clip; popping
            // the layer has already undone cairo's own inner save.
            cairo_restore(cr);
            break;
        }
        default: {
            if (!item.bounds.Intersects(clip)) break;
            if (bitmaps.Blit(cr, item, painter, content[i])) break;
            const cairo_matrix_t m = ToCairo(item.transform);
            cairo_set_matrix(cr, &m);
            painter.Paint(cr, item);
            break;
        }
        }
    }
    cairo_restore(cr);
}

// Returns the repainted rectangles, so an empty result means the target is unchanged. Expects
// items that went through Prepare.
std::vector<PixelRect> FrameRenderer::Render(cairo_surface_t* target, std::vector<DrawItem> items,
                                             bool full) {
    Impl& s = *_impl;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const PixelRect screen{0, 0, w, h};
    if (w != s.width || h != s.height || !s.drawn) full = true;
    // Four bytes per ARGB32 pixel. Must come before drawing: the budget starts at 0, with which no
    // bitmap would be made.
    s.bitmaps.SetBudget(static_cast<std::size_t>(screen.Area()) * 4);

    std::vector<PixelRect> regions =
        full ? std::vector<PixelRect>{screen} : DirtyRegions(s.previous, items, screen);
    if (!regions.empty() && !screen.Empty()) {
        // Hashed once here and shared by the regions, since an item may be drawn in several of
        // them.
        std::vector<std::uint64_t> content(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            content[i] = ContentHash(items[i]);
        cairo_t* cr = cairo_create(target);
        for (const auto& r : regions)
            s.DrawRegion(cr, items, content, r);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(target);
        s.texts.EndFrame();
        s.bitmaps.EndFrame();
    }
    // Stored even when nothing was painted, so the next comparison starts from the latest list.
    s.previous = std::move(items);
    s.width = w, s.height = h, s.drawn = true;
    return regions;
}

} // namespace Engine::Desktop
