#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/TextCache.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace Engine::Desktop {

bool RenderSceneToPng(const Scene& scene, const std::string& path, int width, int height,
                      const std::string& assetsDir) {
    if (width <= 0 || height <= 0) {
        Log::Error("screenshot size " + std::to_string(width) + "x" + std::to_string(height) + " is empty");
        return false;
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Log::Error("screenshot surface: " + std::string(cairo_status_to_string(cairo_surface_status(surface.get()))));
        return false;
    }
    SceneRenderer renderer(assetsDir);
    renderer.Render(scene, surface.get(), true);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("screenshot \"" + path + "\" could not be written: " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

std::string MissingFontError() { return TextCache::MissingFontError().value_or(""); }

void InstallTextMeasurer() {
    // One layout serves every measurement; texts are measured in logical units like they are drawn.
    auto cache = std::make_shared<TextCache>();
    Text::SetMeasurer([cache](const Text& text, float maxWidth) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = text.GetText();
        item.fontFamily = text.FontFamily();
        item.fontSize = text.FontSize();
        item.bold = text.Weight() == FontWeight::Bold;
        item.wrap = maxWidth > 0;
        item.rect = {0, 0, maxWidth > 0 ? maxWidth : 0, 0};
        return cache->Measure(item);
    });
}

} // namespace Engine::Desktop
