/*
 * Compares two prepared display lists by item hash and turns the differences into the rectangles
 * to repaint. Items without a partner in the other list, and matched items that dropped behind in
 * the order, contribute their bounds. Those are clipped to the screen, then merged until they are
 * disjoint.
 */
#include "engine/desktop/DirtyRegions.h"

#include <deque>
#include <unordered_map>

namespace Engine::Desktop {
namespace {

constexpr std::size_t MaxRegions = 12;

// The scan restarts after each merge because the grown rectangle may now reach regions it had
// already passed.
void AddMerged(std::vector<PixelRect>& regions, PixelRect r) {
    // Absorb every region the new one touches until none is left, so the result stays disjoint.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (regions[i].Intersects(r)) {
                r = r.Union(regions[i]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    regions.push_back(r);
}

} // namespace

std::vector<PixelRect> DirtyRegions(const std::vector<DrawItem>& previous, const std::vector<DrawItem>& next,
                                    const PixelRect& screen) {
    // Equal hashes queue up and pair off first to first: three identical items becoming two leave
    // one old item unmatched, so its bounds are repainted.
    std::unordered_map<std::uint64_t, std::deque<std::size_t>> unmatched;
    for (std::size_t i = 0; i < previous.size(); ++i)
        unmatched[previous[i].hash].push_back(i);

    std::vector<bool> kept(previous.size(), false);
    std::vector<PixelRect> changed;
    // With A, B, C becoming B, C, A the old indices run 1, 2, 0, so A alone is reported as
    // reordered.
    std::size_t highestOld = 0;
    bool any = false;
    for (const auto& item : next) {
        auto it = unmatched.find(item.hash);
        if (it == unmatched.end() || it->second.empty()) {
            changed.push_back(item.bounds);
            continue;
        }
        const std::size_t old = it->second.front();
        it->second.pop_front();
        kept[old] = true;
        // An item now drawn after one that used to follow it moved in the stacking order.
        if (any && old < highestOld) changed.push_back(item.bounds);
        highestOld = std::max(highestOld, old);
        any = true;
    }
    for (std::size_t i = 0; i < previous.size(); ++i)
        if (!kept[i]) changed.push_back(previous[i].bounds);

    std::vector<PixelRect> regions;
    for (const auto& r : changed) {
        const PixelRect clipped = r.Intersect(screen);
        if (!clipped.Empty()) AddMerged(regions, clipped);
    }
    if (regions.size() > MaxRegions) {
        PixelRect all;
        for (const auto& r : regions)
            all = all.Union(r);
        regions = {all};
    }
    return regions;
}

} // namespace Engine::Desktop
