#pragma once
#include "engine/desktop/DrawItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace Engine::Desktop {

// Pango layouts of the texts on screen, kept between frames; layouts not used for
// a while are dropped. Text is laid out in logical pixels, independent of scale.
class TextCache {
public:
    static constexpr const char* FontFamily = "DejaVu Sans";

    struct Entry {
        PangoLayout* layout = nullptr;
        Vector2 offset; // where the layout's origin goes inside the item's rect
        Rect ink;       // inked area in the item's local space
        std::uint64_t lastUsed = 0;
    };

    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // A message naming the font when fontconfig cannot find it; none when it is there.
    static std::optional<std::string> MissingFontError();

    const Entry& Get(const DrawItem& item);
    // The size the text needs (its logical extents), without caching a layout.
    Vector2 Measure(const DrawItem& item);
    // Drops layouts unused for the last few frames.
    void EndFrame();
    // Drops layouts the last frame did not use.
    void Trim();
    std::size_t Size() const { return _entries.size(); }

private:
    void DropUnusedFor(std::uint64_t frames);

    std::uint64_t _frame = 0;
    PangoContext* _context = nullptr;
    PangoLayout* _measureLayout = nullptr;
    std::unordered_map<std::string, Entry> _entries;
};

} // namespace Engine::Desktop
