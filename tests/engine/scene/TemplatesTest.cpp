/*
 * Copies object trees and single components with Instantiate and checks where the copies'
 * references, texts and listeners end up. BuildCell makes a detached prototype whose view refers
 * to its own children and to one object outside. A copy first clones each component with its
 * references as they are, and RemapReferences then redirects those that point into the copied
 * tree. The Resources tests check that a registered builder runs on the first Load, that its
 * result is reused, and that a failure becomes a null result.
 */
#include "tests/support/SceneFixture.h"

#include "engine/Core/Ref.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Image.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Resources.h"
#include "engine/Scene/Text.h"

#include <stdexcept>

using namespace Engine;

namespace {
// A view pointing at parts of its own subtree and at something outside it.
class CellView final : public Component {
public:
    // The copy constructor takes over the references unchanged, so until RemapReferences has run
    // the clone still points at the parts of its source.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CellView>(*this); }
    // Every reference field has to be passed here, since one left out would keep pointing into the
    // source tree. The outside reference is passed too: Remap leaves a target that is not part of
    // the copied subtree as it was.
    void RemapReferences(CloneContext& ctx) override {
        ctx.Remap(label);
        ctx.Remap(button);
        ctx.Remap(outside);
        ctx.Remap(parts);
    }
    Ref<Text> label;
    Ref<Button> button;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> parts;
};

class TemplatesTest : public SceneFixture {
protected:
    // Registrations are held by Resources and not by the fixture, so without this they would carry
    // over into the next test. One of the builders captures a local variable of its test by
    // reference.
    ~TemplatesTest() override { Resources::Clear(); }
};

// The tree is built with Make and handed to the caller, who owns it; it is not part of the scene.
// A null outside is accepted and leaves that reference unset.
std::unique_ptr<GameObject> BuildCell(GameObject* outside) {
    auto root = GameObject::Make("Cell");
    auto& view = root->AddComponent<CellView>();
    GameObject& label = root->AddChild("Label");
    view.label = &label.AddComponent<Text>();
    view.label->SetText("Ж");
    GameObject& hit = root->AddChild("Hit");
    hit.AddComponent<Image>();
    view.button = &hit.AddComponent<Button>();
    view.outside = outside;
    view.parts = {Ref<GameObject>(label), Ref<GameObject>(hit)};
    return root;
}

TEST_F(TemplatesTest, CopiesRemapReferencesInsideTheSubtreeAndKeepOthers) {
    GameObject& outside = GameObject::Create("Outside");
    const auto prototype = BuildCell(&outside);
    GameObject& copy = Instantiate(*prototype, nullptr);

    const CellView* view = copy.GetComponent<CellView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->label.Get(), copy.FindChild("Label")->GetComponent<Text>());
    EXPECT_EQ(view->button.Get(), copy.FindChild("Hit")->GetComponent<Button>());
    EXPECT_EQ(view->outside.Get(), &outside);
    EXPECT_EQ(view->parts[1].Get(), copy.FindChild("Hit"));
    EXPECT_EQ(view->label->GetText(), "Ж");
    EXPECT_EQ(copy.Parent(), &scene.Root());
}

// Instantiating a component copies the object that carries it, here Inner, and returns the
// matching component of the copy. Afterwards live has two such children.
TEST_F(TemplatesTest, CopyingAComponentReturnsItsCounterpart) {
    GameObject& live = GameObject::Create("Live");
    live.AddChild("Inner").AddComponent<Text>().SetText("a");
    const Text& original = *live.FindChild("Inner")->GetComponent<Text>();
    Text& copy = Instantiate(original, &live);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.gameObject().Parent(), &live);
    EXPECT_EQ(copy.GetText(), "a");
}

// OnTap is called directly, so neither tap routing nor a frame is involved. A click on the copy
// must not run a handler that was added to the original.
TEST_F(TemplatesTest, CopiedButtonsStartWithoutTheOriginalsListeners) {
    GameObject& live = GameObject::Create("Live");
    int clicks = 0;
    live.AddComponent<Button>().OnClick.Add([&] { ++clicks; });
    GameObject& copy = Instantiate(live, nullptr);
    copy.GetComponent<Button>()->OnTap();
    EXPECT_EQ(clicks, 0);
}

// Both calls return the same detached object, so Load hands out a shared template. Callers need
// Instantiate to get an object of their own.
TEST_F(TemplatesTest, LoadBuildsThePrototypeOnceAndOnlyWhenAsked) {
    int builds = 0;
    Resources::Register("Cell", [&] {
        ++builds;
        return BuildCell(nullptr);
    });
    EXPECT_EQ(builds, 0);
    GameObject* first = Resources::Load("Cell");
    GameObject* second = Resources::Load("Cell");
    EXPECT_EQ(builds, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->InScene());
}

// The two failures differ: an unknown name returns null without logging, while a throwing builder
// returns null and logs one error with both the template's name and the exception's text.
TEST_F(TemplatesTest, MissingOrFailingTemplatesGiveNone) {
    EXPECT_EQ(Resources::Load("Nothing"), nullptr);
    EXPECT_TRUE(errors.empty());
    Resources::Register("Broken",
                        []() -> std::unique_ptr<GameObject> { throw std::runtime_error("no sprite"); });
    EXPECT_EQ(Resources::Load("Broken"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Broken\""), std::string::npos);
    EXPECT_NE(errors[0].find("no sprite"), std::string::npos);
    errors.clear();
}
} // namespace
