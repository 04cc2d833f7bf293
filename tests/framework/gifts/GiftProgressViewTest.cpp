/*
 * Shows a gift bar in a test scene and follows it from a still display to the animation after a
 * won level. AnimateProgress asks the GiftManager for the state, grants a full bar's award while
 * it builds the sequence, and returns that sequence for the test to step through. A full bar is
 * followed by a second sequence that flies the gift to the hints view and then shows the next
 * stage. Frames are counted at 60 a second, so 36 of them are 0.6 s.
 */
#include "framework/Gifts/GiftProgressView.h"
#include "engine/Scene/CanvasGroup.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "engine/Tween/Sequence.h"
#include "framework/AppData/AppData.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Localization/Texts.h"
#include "tests/framework/PlainGiftBar.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempStore.h"

using VxCore::AppData;
using VxCore::GiftStageData;
using VxCore::Gifts::GiftManager;
using VxCore::Gifts::GiftProgressView;

namespace {

const std::string DefaultConfig = R"({"stages":[{"l":4,"p":10,"t":0,"c":2},{"l":9,"p":10,"t":0,"c":5}]})";

class GiftProgressViewTest : public SceneFixture {
protected:
    TempStore store;
    GiftManager* gifts = nullptr;
    GiftProgressView* view = nullptr;
    Engine::RectTransform* target = nullptr;

    void SetUp() override {
        // Supplies the label format directly, so the expected texts do not depend on a language
        // table.
        VxCore::Localization::Texts::SetTranslator(
            [](const std::string& key) { return key == "x_of_y" ? std::string("{0} of {1}") : key; });
        auto& root = scene.Root();
        gifts = &Engine::GameObject::Create("Gifts", &root).AddComponent<GiftManager>();
        gifts->Init(true);
        gifts->SetConfig(DefaultConfig);
        auto& viewObject = Engine::GameObject::Create("GiftProgressView", &root);
        view = &AddPlainGiftBar(viewObject);
        target = &Engine::GameObject::Create("HintsView", &root).transform();
        target->SetAnchoredPosition({-100, 300});
        view->SetTarget(target);
        Frames(1);
    }
    // The translator is shared by the whole process and must not reach later tests.
    void TearDown() override { VxCore::Localization::Texts::SetTranslator({}); }
    Engine::GameObject& Part(const char* name) const { return *view->gameObject().FindChild(name); }
    // The filled part is the right anchor of the fill: 2 of 5 puts it at 0.4. The size delta has
    // to stay 0 for the anchors alone to set the width.
    float Fill() const { return Part("Bar").FindChild("Fill")->transform().AnchorMax().x; }
    std::string Label() const {
        return Part("Bar").FindChild("Label")->GetComponent<Engine::Text>()->GetText();
    }
    Engine::GameObject& Gift() const { return *Part("GiftPlace").FindChild("Gift"); }
};

TEST_F(GiftProgressViewTest, SetProgressShowsTheBarOrHidesIt) {
    view->SetProgress({2, 5});
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(Part("Bar").FindChild("Fill")->transform().SizeDelta().x, 0);
    EXPECT_EQ(Label(), "2 of 5");

    // A length of 0 means there is no bar to show.
    view->SetProgress({0, 0});
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    EXPECT_EQ(view->gameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
}

TEST_F(GiftProgressViewTest, PartialBarGrowsFromTheLevelBefore) {
    // The counter already includes the level just won, so the bar starts at 1 of 4 (0.25) and
    // grows to 2 of 4 (0.5).
    AppData::SetTotalLevelIndex(2);
    auto sequence = view->AnimateProgress(*gifts);
    EXPECT_NEAR(sequence->Duration(), 0.75, 1e-9);
    EXPECT_FLOAT_EQ(Fill(), 0.25f) << "the bar starts where it was before this level";
    Frames(36); // 0.6 s: faded in, grown and filled
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Label(), "2 of 4");
    // 36 + 9 = 45 frames, exactly the 0.75 s the sequence lasts.
    Frames(9);
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_FLOAT_EQ(view->transform().LocalScale().x, 1.f);
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{0, 4, 0, 2, false}));
}

TEST_F(GiftProgressViewTest, FullBarGrantsTheAwardWhenBuiltAndFliesTheGift) {
    AppData::SetHints(3);
    // Stores the stage 0 to 4 while the counter is still 0, so that level 4 completes it.
    view->SetProgress(*gifts); // the main window showed 0 of 4 before the level
    AppData::SetTotalLevelIndex(4);
    auto sequence = view->AnimateProgress(*gifts);
    // The hints go from 3 to 5 and the stage moves on before a frame is played, so leaving the
    // window early cannot lose the gift. The gift's label must still show the old award, 2, not
    // the next stage's 5.
    EXPECT_EQ(AppData::Hints(), 5) << "granted when the animation is built";
    EXPECT_EQ(AppData::GiftStageData(), (GiftStageData{4, 9, 0, 5, false}));
    EXPECT_NEAR(sequence->Duration(), 3.05, 1e-9);
    EXPECT_EQ(Gift().FindChild("Award")->FindChild("AwardLabel")->GetComponent<Engine::Text>()->GetText(),
              "2");

    Frames(90); // 1.5 s: the gift reached the centre at twice its size
    EXPECT_NEAR(Gift().transform().LocalScale().x, 2.f, 1e-4);
    EXPECT_EQ(Part("Bar").GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    // 90 + 93 = 183 frames, or 3.05 s, the full length of the first sequence.
    Frames(93); // 3.05 s: the award has risen into view
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_TRUE(Gift().FindChild("Award")->ActiveSelf());
    ASSERT_TRUE(view->FlySequence());

    // 75 frames are 1.25 s, which leaves 0.2 s to spare after the 1.05 s of steps.
    Frames(75); // 0.4 s wait, 0.35 s flight, reset and 0.3 s fade-in of the gift place
    EXPECT_FALSE(view->FlySequence()->IsPlaying());
    EXPECT_FALSE(Gift().FindChild("Award")->ActiveSelf());
    EXPECT_EQ(Part("Bar").GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(Part("GiftPlace").GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1.f);
    EXPECT_EQ(Label(), "0 of 5") << "the new stage is shown";
    EXPECT_FLOAT_EQ(Gift().transform().LocalScale().x, 1.f);
}

TEST_F(GiftProgressViewTest, NoBarGivesAnEmptySequenceAndHides) {
    gifts->Init(false);
    // With gifts disabled the caller still gets a sequence it can use, only with no length.
    auto sequence = view->AnimateProgress(*gifts);
    EXPECT_EQ(sequence->Duration(), 0);
    EXPECT_FALSE(view->gameObject().ActiveSelf());
}

} // namespace
