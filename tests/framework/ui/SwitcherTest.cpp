/*
 * Steps a switch control frame by frame on a live scene and checks where its knob and track colour
 * stand during and after a slide. The fixture lays out the parts by hand in the off position and
 * binds them, and the tests then drive the switch through SetState and Frames.
 */
#include "framework/UI/Switcher.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "tests/framework/ui/UiTestScene.h"

using namespace VxCore::UI;

namespace {

constexpr Engine::Color On{0, 1, 0, 1};
constexpr Engine::Color Off{0.5f, 0.5f, 0.5f, 1};

class SwitcherTest : public UiTestScene {
protected:
    SwitcherTest() {
        auto& root = Object("Switcher");
        track = &root.AddComponent<Engine::Image>();
        track->SetColor(Off);
        auto& on = root.AddChild("On");
        on.transform().SetAnchoredPosition({20, 0});
        auto& off = root.AddChild("Off");
        off.transform().SetAnchoredPosition({-20, 0});
        auto& pointer = root.AddChild("Pointer");
        // The y of 3 differs from the 0 of both end points, which shows that a slide moves x
        // alone.
        pointer.transform().SetAnchoredPosition({-20, 3});
        knob = &pointer.transform();
        switcher = &root.AddComponent<Switcher>();
        switcher->BindParts({knob, &on.transform(), &off.transform(), track, On, Off});
    }
    Engine::Image* track = nullptr;
    Engine::RectTransform* knob = nullptr;
    Switcher* switcher = nullptr;
};

TEST_F(SwitcherTest, SlidesTheKnobAndColoursTheTrackInAThirdOfASecond) {
    switcher->SetState(true);
    Frames(9); // half way
    EXPECT_GT(knob->AnchoredPosition().x, -20);
    EXPECT_LT(knob->AnchoredPosition().x, 20);
    EXPECT_NE(track->Color(), On);
    Frames(8); // 0.283 s
    EXPECT_LT(knob->AnchoredPosition().x, 20);
    Frames(1); // 0.3 s
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, 20);
    EXPECT_EQ(knob->AnchoredPosition().y, 3);
    EXPECT_EQ(track->Color(), On);
}

TEST_F(SwitcherTest, ASecondStateReplacesTheRunningSlide) {
    switcher->SetState(true);
    // At 60 frames a second this is 0.1 s, a third of the slide. The 30 frames after the second
    // call outlast both slides, so a first slide still running would show.
    Frames(6);
    switcher->SetState(false);
    Frames(30);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, -20);
    EXPECT_EQ(track->Color(), Off);
}

} // namespace
