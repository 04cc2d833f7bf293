/*
 * Lays out an item's text with Pango, either to measure it or to keep the finished layout and its
 * placement between frames. Get looks an item up by a key of its text and style, builds the layout
 * on a miss through Configure, and stamps the entry with the current frame number. Measure runs
 * the same Configure on one scratch layout, so both break lines alike. EndFrame has to be called
 * once per frame, because the counter it advances decides which layouts have gone unused too long.
 */
#include "engine/desktop/TextCache.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstring>

namespace Engine::Desktop {
namespace {

// An entry last used in frame 10 stays while the counter is at most 130 and is dropped when
// EndFrame moves it to 131.
constexpr std::uint64_t KeepFrames = 120;

// Whatever Configure reads from an item must be part of this key, or two items that differ in it
// would share one layout. The 0x1f byte keeps the end of the text from running into the font name.
std::string Key(const DrawItem& item) {
    std::string key;
    key.reserve(item.text.size() + 48);
    key += item.text;
    key += '\x1f';
    key += item.fontFamily;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%g|%d|%d|%d|%d|%g|%g", item.fontSize, item.bold, item.wrap,
                  static_cast<int>(item.align), static_cast<int>(item.valign), item.rect.width,
                  item.rect.height);
    key += buf;
    return key;
}

// The share of the spare room that goes before the text: with 60 pixels spare, centring puts 30 in
// front and right alignment 60.
float AlignFactor(TextAlign a) { return a == TextAlign::Left ? 0.f : a == TextAlign::Center ? 0.5f : 1.f; }
float AlignFactor(TextVAlign a) { return a == TextVAlign::Top ? 0.f : a == TextVAlign::Middle ? 0.5f : 1.f; }

PangoAlignment PangoAlign(TextAlign a) {
    return a == TextAlign::Left     ? PANGO_ALIGN_LEFT
           : a == TextAlign::Center ? PANGO_ALIGN_CENTER
                                    : PANGO_ALIGN_RIGHT;
}

// Serves both new layouts and the reused measuring one, so the width is set in either branch: a
// wrap width left by the previous item would otherwise break the next item's lines.
void Configure(PangoLayout* layout, const DrawItem& item) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, item.fontFamily.empty() ? TextCache::FontFamily
                                                                    : item.fontFamily.c_str());
    pango_font_description_set_weight(font, item.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in pixels, not points, so the font map's resolution does not alter it.
    // Pango counts 1024 units to a pixel: size 16 becomes 16384.
    pango_font_description_set_absolute_size(font, item.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (item.wrap && item.rect.width > 0) {
        pango_layout_set_width(layout, static_cast<int>(item.rect.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, PangoAlign(item.align));
    } else {
        pango_layout_set_width(layout, -1);
    }
    pango_layout_set_text(layout, item.text.data(), static_cast<int>(item.text.size()));
}

} // namespace

TextCache::TextCache() {
    _context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics keep layouts identical at every scale, so one layout serves all.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    _measureLayout = pango_layout_new(_context);
}

Vector2 TextCache::Measure(const DrawItem& item) {
    Configure(_measureLayout, item);
    PangoRectangle logical;
    pango_layout_get_extents(_measureLayout, nullptr, &logical);
    return {static_cast<float>(logical.width) / PANGO_SCALE,
            static_cast<float>(logical.height) / PANGO_SCALE};
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _entries)
        g_object_unref(entry.layout);
    g_object_unref(_measureLayout);
    g_object_unref(_context);
}

std::optional<std::string> TextCache::MissingFontError() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    bool found = false;
    // Pango substitutes another font without an error when a family is absent, so the list is
    // searched for an exact, case-sensitive name.
    for (int i = 0; i < count && !found; ++i)
        found = std::strcmp(pango_font_family_get_name(families[i]), FontFamily) == 0;
    // Only the array is owned here; the families belong to the font map.
    g_free(families);
    if (found) return std::nullopt;
    return std::string("font \"") + FontFamily + "\" not found (install the fonts-dejavu-core package)";
}

const TextCache::Entry& TextCache::Get(const DrawItem& item) {
    const std::string key = Key(item);
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        Entry entry;
        entry.layout = pango_layout_new(_context);
        Configure(entry.layout, item);

        PangoRectangle ink, logical;
        pango_layout_get_extents(entry.layout, &ink, &logical);
        const auto px = [](int v) { return static_cast<float>(v) / PANGO_SCALE; };
        // Must stay the same condition as in Configure: Pango has already aligned a boxed layout
        // inside its width, and shifting it again would align it twice.
        const bool boxed = item.wrap && item.rect.width > 0;
        // Centred text 40 wide in a rect 100 wide moves (100 - 40) * 0.5 = 30 pixels. Subtracting
        // logical.x cancels a logical box that does not begin at the layout's origin.
        const float dx =
            boxed ? 0.f : (item.rect.width - px(logical.width)) * AlignFactor(item.align) - px(logical.x);
        const float dy = (item.rect.height - px(logical.height)) * AlignFactor(item.valign) - px(logical.y);
        entry.offset = {item.rect.x + dx, item.rect.y + dy};
        entry.ink = {entry.offset.x + px(ink.x), entry.offset.y + px(ink.y), px(ink.width), px(ink.height)};
        it = _entries.emplace(key, entry).first;
    }
    // Hits are stamped too, which keeps a layout in use alive. The returned reference holds until
    // the entry is dropped; later insertions do not move it.
    it->second.lastUsed = _frame;
    return it->second;
}

void TextCache::EndFrame() {
    ++_frame;
    DropUnusedFor(KeepFrames);
}

// Meant for after EndFrame, which has advanced the counter: a layout used in the last frame is
// then 1 behind and stays, one that is 2 behind goes.
void TextCache::Trim() { DropUnusedFor(1); }

void TextCache::DropUnusedFor(std::uint64_t frames) {
    std::erase_if(_entries, [&](auto& kv) {
        if (_frame - kv.second.lastUsed <= frames) return false;
        g_object_unref(kv.second.layout);
        return true;
    });
}

} // namespace Engine::Desktop
