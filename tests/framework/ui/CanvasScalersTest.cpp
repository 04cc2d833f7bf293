#include "engine/Scene/Canvas.h"
#include "engine/Scene/RectTransform.h"
#include "framework/UI/CanvasScaler.h"
#include "framework/UI/DpCanvasScaler.h"
#include "framework/UI/SafeAreaView.h"
#include "tests/framework/ui/UiTestScene.h"

using namespace VxCore::UI;

namespace {

class DpCanvasScalerTest : public UiTestScene {
protected:
    CanvasScaler& MakeCanvas(Engine::GameObject& object) {
        object.AddComponent<Engine::Canvas>();
        auto& scaler = object.AddComponent<CanvasScaler>();
        object.AddComponent<DpCanvasScaler>();
        return scaler;
    }
};

struct DensityCase {
    float dpi;
    float scaleFactor;
};

class DpCanvasScalerDensity : public DpCanvasScalerTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(DpCanvasScalerDensity, OneUnitIsOneDensityIndependentPixel) {
    device->dpi = GetParam().dpi;
    CanvasScaler& scaler = MakeCanvas(Object("Canvas"));
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), GetParam().scaleFactor);
    EXPECT_NEAR(scaler.ReferencePixelsPerUnit(), 100 * 160 / 96.f, 1e-3);
}

// A device reporting 0 dpi is taken as 96 dpi.
INSTANTIATE_TEST_SUITE_P(Screens, DpCanvasScalerDensity,
                         ::testing::Values(DensityCase{0, 0.6f}, DensityCase{480, 3}, DensityCase{160, 1}));

TEST_F(DpCanvasScalerTest, AWorldCanvasTakesTheDynamicPixelsPerUnit) {
    device->dpi = 480;
    auto& object = Object("Canvas");
    object.AddComponent<Engine::Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetWorldSpace(true);
    auto& dp = object.AddComponent<DpCanvasScaler>();
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 1);
    dp.SetDynamicPixelsPerUnit(2.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 2.5f);
    EXPECT_FLOAT_EQ(scaler.ReferencePixelsPerUnit(), 100);
}

TEST_F(DpCanvasScalerTest, ANestedCanvasIsLeftAlone) {
    device->dpi = 480;
    auto& root = Object("Root");
    root.AddComponent<Engine::Canvas>();
    CanvasScaler& nested = MakeCanvas(root.AddChild("Nested"));
    Frames(1);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 1);
}

TEST_F(DpCanvasScalerTest, WritesOnlyWhenTheValueChanges) {
    device->dpi = 480;
    CanvasScaler& scaler = MakeCanvas(Object("Canvas"));
    scaler.SetScaleFactor(7); // someone else wrote it; the same computed value is not written again
    Frames(1);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 7);
    device->dpi = 320;
    Frames(1);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 2);
}

TEST_F(DpCanvasScalerTest, DisablingRestoresTheNeutralScale) {
    device->dpi = 480;
    auto& object = Object("Canvas");
    CanvasScaler& scaler = MakeCanvas(object);
    object.GetComponent<DpCanvasScaler>()->SetEnabled(false);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 1);
    EXPECT_FLOAT_EQ(scaler.ReferencePixelsPerUnit(), 100);
}

class SafeAreaViewTest : public UiTestScene {
protected:
    Engine::RectTransform& MakeView() {
        auto& canvas = Object("Canvas");
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({375, 812});
        auto& view = canvas.AddChild("SafeArea");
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
    device->safeArea = {0, 132, 1125, 2436 - 132 - 102};
    auto& rect = MakeView();
    EXPECT_NEAR(rect.AnchoredPosition().y, -(132 - 102) / 2.f / 3.f, 1e-3);
    EXPECT_NEAR(rect.SizeDelta().y, -(132 + 102) / 3.f, 1e-3);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
}

} // namespace
