/*
 * Draws a scene to a PNG without a window, and lets scene texts be measured by the same kind of
 * layout cache that painting uses. The screenshot path builds a throwaway surface and renderer,
 * draws once in full and writes the file.
 */
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/OffscreenSurface.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/TextCache.h"

#include <memory>

namespace Engine::Desktop {

bool RenderSceneToPng(const Scene& scene, const std::string& path, int width, int height,
                      const std::string& assetsDir) {
    if (width <= 0 || height <= 0) {
        Log::Error("screenshot size " + std::to_string(width) + "x" + std::to_string(height) + " is empty");
        return false;
    }
    OffscreenSurface surface(width, height);
    SceneRenderer renderer(assetsDir);
    renderer.Render(scene, surface.Get(), true);
    return surface.WritePng(path);
}

std::string MissingFontError() { return TextCache::MissingFontError().value_or(""); }

void InstallTextMeasurer() {
    // One layout serves every measurement; texts are measured in logical units like they are drawn.
    auto cache = std::make_shared<TextCache>();
    // The lambda shares ownership of the cache, so it lives as long as the installed measurer
    // does.
    Text::SetMeasurer([cache](const Text& text, float maxWidth) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = text.GetText();
        item.fontFamily = text.FontFamily();
        item.fontSize = text.FontSize();
        item.bold = text.Weight() == FontWeight::Bold;
        // A maxWidth of zero or less means no limit: wrapping is off whatever the text asks for,
        // and the box gets width 0.
        item.wrap = maxWidth > 0 && text.Wrap();
        item.rect = {0, 0, maxWidth > 0 ? maxWidth : 0, 0};
        return cache->Measure(item);
    });
}

} // namespace Engine::Desktop
