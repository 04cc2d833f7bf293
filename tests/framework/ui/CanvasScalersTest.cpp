/*
 * Checks how the canvas scale and the safe area follow from the device's screen. The fixture's
 * device supplies size, density and safe area in pixels; the scalers turn them into layout units,
 * and the tests read the result from the canvas, the scene or the rect. A device value has to be
 * set before the frame or the component that reads it.
 */
#include "engine/Core/Log.h"
#include "engine/Scene/Canvas.h"
#include "engine/Scene/RectTransform.h"
#include "framework/UI/CanvasScaler.h"
#include "framework/UI/DynamicCanvasScaler.h"
#include "framework/UI/SafeAreaView.h"
#include "tests/framework/ui/UiTestScene.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace VxCore::UI;

namespace {

// The game's canvas: the width scaler keeps the reference width on any screen.
class DynamicCanvasScalerTest : public UiTestScene {
protected:
    Engine::Canvas& MakeCanvas() {
        auto& object = Object("Canvas");
        auto& canvas = object.AddComponent<Engine::Canvas>();
        object.AddComponent<CanvasScaler>();
        object.AddComponent<DynamicCanvasScaler>();
        return canvas;
    }
};

TEST_F(DynamicCanvasScalerTest, TheReferenceWidthFillsTheScreen) {
    device->screen = {750, 1624};
    auto& canvas = MakeCanvas();
    Frames(1);
    // The scale is the screen width over the reference width, 750 / 375 = 2, and the height
    // follows from it: 1624 / 2 = 812.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    EXPECT_EQ(scene.ScreenSize(), (Engine::Vector2{375, 812}));

    // A taller screen of the same width keeps the width and lays out more height.
    device->screen = {1125, 2700};
    Frames(1);
    // Here 1125 / 375 = 3 and 2700 / 3 = 900.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3);
    EXPECT_EQ(scene.ScreenSize(), (Engine::Vector2{375, 900}));
}

TEST_F(DynamicCanvasScalerTest, LogsTheScreenDensityBeforeItsFirstFrame) {
    device->dpi = 480;
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, const std::string& line) { lines.push_back(line); });
    MakeCanvas();
    Frames(1);
    // The sink refers to the local list, so it is removed before the test ends.
    Engine::Log::ResetSink();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "123321111 dpi 480"), lines.end());
}

TEST_F(DynamicCanvasScalerTest, ANestedCanvasDoesNotResizeTheLayout) {
    device->screen = {750, 1624};
    auto& root = Object("Root");
    root.AddComponent<Engine::Canvas>();
    auto& nested = root.AddChild("Nested").AddComponent<Engine::Canvas>();
    // The nested canvas keeps its own factor, but only a root canvas may change the size the scene
    // lays out to.
    nested.SetScaleFactor(4);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 4);
    EXPECT_EQ(scene.ScreenSize(), Engine::Scene::DefaultScreenSize);
}

class SafeAreaViewTest : public UiTestScene {
protected:
    Engine::RectTransform& MakeView() {
        auto& canvas = Object("Canvas");
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({375, 812});
        auto& view = canvas.AddChild("SafeArea");
        // With stretched anchors a size delta of zero means as large as the parent, so the tests
        // can read the insets directly from the delta.
        view.transform().Stretch();
        view.AddComponent<SafeAreaView>();
        return view.transform();
    }
};

TEST_F(SafeAreaViewTest, AScreenWithoutInsetsChangesNothing) {
    device->screen = {1125, 2436};
    device->safeArea = {0, 0, 1125, 2436};
    auto& rect = MakeView();
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{0, 0}));
}

TEST_F(SafeAreaViewTest, InsetsShrinkTheRectAndMoveItOffTheNotch) {
    // 2436 px tall, 132 px notch on top, 102 px home bar below; 812 / 2436 = 1/3 unit per pixel.
    device->screen = {1125, 2436};
    // The area is given as x, y, width and height, with y counted from the top of the screen.
    device->safeArea = {0, 132, 1125, 2436 - 132 - 102};
    auto& rect = MakeView();
    // The centre moves down by half the difference of the insets, 15 px or 5 units, and the height
    // shrinks by their sum, 234 px or 78 units. No frame runs first, so the view must apply the
    // area as soon as it is added.
    EXPECT_NEAR(rect.AnchoredPosition().y, -(132 - 102) / 2.f / 3.f, 1e-3);
    EXPECT_NEAR(rect.SizeDelta().y, -(132 + 102) / 3.f, 1e-3);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
}

} // namespace
