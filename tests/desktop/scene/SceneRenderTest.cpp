/*
 * Builds small scenes out of game objects, renders them through SceneRenderer and checks the
 * resulting pixels. Box places an object by a rectangle in logical points, and At reads the device
 * pixel that belongs to such a point, so tests can think in one coordinate system. The renderer
 * lives as long as the fixture and keeps the previous frame, which the redraw test uses.
 * Screenshots and text measuring are tested at the end, the latter without the fixture.
 */
#include "engine/Core/Runtime.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Text.h"
#include "engine/desktop/Desktop.h"
#include "engine/desktop/OffscreenSurface.h"
#include "engine/desktop/SceneRenderer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Engine::Desktop;

namespace {

constexpr Color Cream{0.95f, 0.93f, 0.9f}, Yellow{1, 0.85f, 0.4f};

class SceneRender : public SceneFixture {
protected:
    OffscreenSurface surface{DefaultWidth, DefaultHeight};
    SceneRenderer renderer;

    // An object placed by its screen rectangle in logical points (top-left origin).
    GameObject& Box(const char* name, GameObject& parent, Rect r, Color color) {
        GameObject& o = parent.AddChild(name);
        // Both anchors and the pivot sit at the parent's top-left corner. With the anchors
        // together, the size delta is the full size, and the position is an offset from that
        // corner.
        o.transform().SetAnchors({0, 1}, {0, 1});
        o.transform().SetPivot({0, 1});
        // Scene y grows upwards while r counts down from the top, hence the minus.
        o.transform().SetAnchoredPosition({r.x, -r.y});
        o.transform().SetSizeDelta({r.width, r.height});
        o.AddComponent<Image>().SetColor(color);
        return o;
    }
    // Device pixel of a logical point (scale 2).
    Color At(float x, float y) const {
        // Reads surface, so it is meaningful only after Render. The point (20, 100) becomes pixel
        // (40, 200).
        return surface.Pixel(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
    void Render() { renderer.Render(scene, surface.Get()); }
};

void ExpectNear(Color got, Color want, float tolerance = 0.03f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

// The colour expected where top lies over an opaque bottom: alpha 0 gives bottom, 1 gives top.
Color Over(Color top, float alpha, Color bottom) { return Color::Lerp(bottom, top, alpha); }

TEST_F(SceneRender, CellLetterAndDialogOverDimmedBackdrop) {
    Box("Background", scene.Root(), {0, 0, 375, 812}, Cream);
    GameObject& cell = Box("Cell", scene.Root(), {20, 100, 40, 40}, Yellow);
    cell.GetComponent<Image>()->SetCornerRadius(6);
    GameObject& letter = cell.AddChild("Letter");
    letter.transform().Stretch();
    Text& text = letter.AddComponent<Text>();
    text.SetText("W");
    text.SetFontSize(30);
    text.SetColor(Color::Black());
    // Later siblings are painted over earlier ones, so this dims the background and the cell but
    // not the dialog added after it.
    Box("Backdrop", scene.Root(), {0, 0, 375, 812}, Color(0, 0, 0, 0.5f));
    GameObject& dialog = Box("Dialog", scene.Root(), {100, 300, 200, 200}, Color::White());
    dialog.AddComponent<CanvasGroup>().SetAlpha(0.8f);
    Render();

    // Half black turns Cream's red from 0.95 to 0.475. Under the dialog that becomes 0.8 + 0.2 *
    // 0.475, or 0.895.
    const Color dimmedCream = Over(Color::Black(), 0.5f, Cream);
    ExpectNear(At(200, 50), dimmedCream);
    // The rounding is centred at (26, 134) with radius 6, and this point lies about 5.7 away, just
    // inside the arc.
    ExpectNear(At(22, 138), Over(Color::Black(), 0.5f, Yellow)); // the cell's corner area, dimmed
    ExpectNear(At(200, 400), Over(Color::White(), 0.8f, dimmedCream));
    int inked = 0;
    // These are device pixels: the cell's 20 to 60 by 100 to 140 points, doubled. Dimmed yellow
    // still has a red of 0.5, so only the black letter falls below 0.2.
    for (int y = 200; y < 280; ++y)
        for (int x = 40; x < 120; ++x)
            inked += surface.Pixel(x, y).r < 0.2f;
    EXPECT_GT(inked, 100) << "the letter is drawn inside its cell";
}

TEST_F(SceneRender, ScaledDialogShrinksAboutItsPivot) {
    Box("Background", scene.Root(), {0, 0, 375, 812}, Cream);
    GameObject& dialog = Box("Dialog", scene.Root(), {100, 300, 200, 200}, Color::White());
    // Moving the pivot to the centre would shift the dialog, so the position becomes the centre of
    // the old rectangle, (100 + 100, 300 + 100). At half scale it then covers x 150 to 250.
    dialog.transform().SetPivot({0.5f, 0.5f});
    dialog.transform().SetAnchoredPosition({200, -400});
    dialog.transform().SetLocalScale(0.5f);
    Render();
    ExpectNear(At(200, 400), Color::White());
    ExpectNear(At(140, 400), Cream); // inside the unscaled rect, outside the scaled one
    ExpectNear(At(160, 400), Color::White());
}

TEST_F(SceneRender, OverrideSortingDrawsACanvasAboveLaterSiblingsAndInactiveIsHidden) {
    GameObject& popup = Box("Popup", scene.Root(), {0, 0, 100, 100}, Yellow);
    Canvas& canvas = popup.AddComponent<Canvas>();
    // The two boxes cover the same area, so without the override the later sibling would hide the
    // popup.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(5);
    Box("Later", scene.Root(), {0, 0, 100, 100}, Cream);
    GameObject& hidden = Box("Hidden", scene.Root(), {200, 0, 100, 100}, Yellow);
    hidden.SetActive(false);
    Render();
    ExpectNear(At(50, 50), Yellow);
    ExpectNear(At(250, 50), Color::White());
}

TEST_F(SceneRender, UnchangedSceneDrawsNothingAndAChangeRedrawsOnlyAroundIt) {
    Box("Background", scene.Root(), {0, 0, 375, 812}, Cream);
    GameObject& cell = Box("Cell", scene.Root(), {20, 100, 40, 40}, Yellow);
    // The first frame has nothing to compare with and must draw. The second finds the same scene
    // and reports no region.
    EXPECT_FALSE(renderer.Render(scene, surface.Get()).empty());
    EXPECT_TRUE(renderer.Render(scene, surface.Get()).empty());

    cell.GetComponent<Image>()->SetColor(Color::Black());
    const auto regions = renderer.Render(scene, surface.Get());
    ASSERT_EQ(regions.size(), 1u);
    // The cell is 40 points wide, 80 device pixels, so its area of 6400 fits under the limit with
    // a margin around it.
    EXPECT_LT(regions[0].Area(), 100 * 100);
    ExpectNear(At(40, 120), Color::Black());
}

TEST_F(SceneRender, ScreenshotIsAPngOfTheRequestedSize) {
    Box("Background", scene.Root(), {0, 0, 375, 812}, Cream);
    const TempDir dir;
    const auto path = dir / "shot.png";
    ASSERT_TRUE(RenderSceneToPng(scene, path.string()));
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the length and type of its header chunk, 4 bytes
    // each. Width and height follow at 16 and 20, so 24 bytes are enough.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    // PNG stores its integers with the highest byte first, so they are put together by hand
    // whatever the machine's byte order.
    const auto be32 = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(be32(16), DefaultWidth);
    EXPECT_EQ(be32(20), DefaultHeight);
    EXPECT_FALSE(RenderSceneToPng(scene, "/nonexistent-dir/shot.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent-dir/shot.png"), std::string::npos);
    errors.clear();
}

TEST_F(SceneRender, TinyTargetKeepsDrawing) {
    Box("Background", scene.Root(), {0, 0, 375, 812}, Cream);
    for (int w : {1, 2, 37}) {
        // The target is w by 2w, so row w is its middle, away from edges where the scaled content
        // may blend with what surrounds it.
        OffscreenSurface tiny(w, w * 2);
        SCOPED_TRACE(w);
        renderer.Render(scene, tiny.Get());
        ExpectNear(tiny.Pixel(w / 2, w), Cream, 0.05f);
    }
}

TEST(TextMeasurer, PangoMeasuresWiderTextWiderAndWrapsWithinTheWidth) {
    InstallTextMeasurer();
    // Declared before the scene, so it is destroyed after it.
    Runtime runtime{std::make_unique<ManualClock>()};
    Scene scene;
    Text& text = GameObject::Create("Label").AddComponent<Text>();
    text.SetFontSize(20);
    text.SetText("WW");
    const Vector2 two = text.PreferredSize();
    text.SetText("WW WW");
    const Vector2 both = text.PreferredSize();
    // The longer text holds the shorter one twice plus a space, so it must be more than twice as
    // wide.
    EXPECT_GT(both.x, 2 * two.x);
    // One more than the width of "WW" leaves room for rounding, but is too narrow for both words.
    // The limit must have no effect until wrapping is on.
    EXPECT_EQ(text.PreferredSize(two.x + 1).y, both.y) << "a label that does not wrap stays on one line";
    text.SetWrap(true);
    const Vector2 wrapped = text.PreferredSize(two.x + 1);
    EXPECT_LE(wrapped.x, two.x + 1);
    EXPECT_NEAR(wrapped.y, 2 * both.y, 2);
    // The measurer is shared by all Text objects, so it is taken out again before other tests run.
    Text::SetMeasurer(nullptr);
}

} // namespace
