/*
 * Runs the shortcut tweens on real scene objects and checks their values halfway, at the end and
 * after the target is destroyed. The clock advances 60 frames per second, so the frame counts
 * below stand for exact points in time.
 */
#include "engine/Scene/TweenShortcuts.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Tween.h"

#include "tests/support/SceneFixture.h"

using namespace Engine;

class TweenShortcutsTest : public SceneFixture {};

TEST_F(TweenShortcutsTest, ReachTheirTargetsAtTheirDuration) {
    auto& object = GameObject::Create("Panel");
    auto& group = object.AddComponent<CanvasGroup>();
    auto& image = object.AddComponent<Image>();
    group.SetAlpha(0);
    image.SetColor({1, 0, 0, 1});
    auto sequence = Tween::Sequence::Create();
    sequence->Append(Tween::Fade(group, 1, 0.5));
    sequence->Join(Tween::MoveTo(object.transform(), {40, -20}, 0.5));
    sequence->Join(Tween::ScaleTo(object.transform(), 2, 0.5));
    sequence->Join(Tween::FadeColor(image, 0.25f, 0.5));
    // 15 frames are 0.25 s, half of the 0.5 s duration, so the alpha has gone from 0 to 0.5.
    Frames(15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4);
    Frames(15);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(object.transform().AnchoredPosition(), (Vector2{40, -20}));
    EXPECT_EQ(object.transform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(image.Color(), (Color{1, 0, 0, 0.25f}));
}

// The tween lasts 60 frames and loses its target after 10. The 60 frames that follow would carry
// it past its end, so a write to the destroyed transform would have had time to show up.
TEST_F(TweenShortcutsTest, StopSilentlyWhenTheTargetIsDestroyed) {
    auto& object = GameObject::Create("Doomed");
    auto tweener = Tween::MoveXTo(object.transform(), 100, 1.0);
    Frames(10);
    Destroy(object);
    Frames(60);
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_TRUE(errors.empty());
}
