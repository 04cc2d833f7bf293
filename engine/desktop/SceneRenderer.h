#pragma once
#include "engine/desktop/DrawItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Engine {
class Scene;
}

namespace Engine::Desktop {

class FrameRenderer;

// Turns the scene into a display list (draw order, canvas-group opacity as real group
// layers, transforms with scale and rotation) and draws it with a FrameRenderer. A frame
// in which the scene did not change draws nothing.
class SceneRenderer {
public:
    explicit SceneRenderer(std::string assetsDir = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The scene as drawn on a target of this many pixels: uniformly scaled to fit and
    // centred, so another aspect ratio is letterboxed.
    std::vector<DrawItem> BuildList(const Scene& scene, int width, int height) const;
    // Draws what changed since the last call (everything when force is set or the target
    // is new). Returns the regions drawn; empty when the scene did not change.
    std::vector<PixelRect> Render(const Scene& scene, cairo_surface_t* target, bool force = false);

    // True when Render would draw nothing for a target of this size.
    bool IsCurrent(int width, int height) const;

    FrameRenderer& Frames() { return *_frames; }

private:
    std::unique_ptr<FrameRenderer> _frames;
    std::uint64_t _drawnVersion = 0;
    bool _drawnOnce = false;
    int _width = 0, _height = 0;
};

} // namespace Engine::Desktop
