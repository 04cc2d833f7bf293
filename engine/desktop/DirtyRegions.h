#pragma once
#include "engine/desktop/DrawItem.h"

#include <vector>

namespace Engine::Desktop {

// Device rectangles that differ between two prepared display lists: items that
// appeared, disappeared, changed or changed stacking order. Overlapping rects are
// merged; many scattered ones collapse into their bounding box.
std::vector<PixelRect> DirtyRegions(const std::vector<DrawItem>& previous, const std::vector<DrawItem>& next,
                                    const PixelRect& screen);

} // namespace Engine::Desktop
