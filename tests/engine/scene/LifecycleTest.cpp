/*
 * Tests when components receive their lifecycle calls and how the scene tree, deferred
 * destruction, pause, back key and routines behave around them. Recorder components append each
 * call to the fixture's journal, and Frames advances the scene so that the order can be compared.
 * Awake, OnEnable and OnDisable come directly from adding or switching objects, while Start,
 * Update and the effects of Destroy wait for a frame. Tests clear the journal to leave out setup
 * calls.
 */
#include "tests/support/SceneFixture.h"

#include "engine/Core/Awaitables.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Records its lifecycle calls into a shared journal.
class Recorder final : public Component {
public:
    // The journal is borrowed, not owned, and must outlive the component, which still writes to it
    // in OnDestroy.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "")
        : _journal(journal), _tag(std::move(tag)) {}
    // The copy keeps the same journal pointer and tag, so a clone logs into the same list.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }

private:
    void Log(const std::string& what) { _journal->push_back(_tag + what); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

using LifecycleTest = SceneFixture;

TEST_F(LifecycleTest, RunsAwakeEnableStartUpdateDisableDestroyInOrder) {
    GameObject& obj = GameObject::Create("A");
    obj.AddComponent<Recorder>(&journal);
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable"));
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable", "Start", "Update", "Update"));
    journal.clear();
    // From here OnDisable comes at once, the frame while inactive adds nothing, and reactivation
    // gives OnEnable without a second Awake or Start. Destroy leaves one more Update before
    // OnDisable and OnDestroy.
    obj.SetActive(false);
    Frames(1);
    obj.SetActive(true);
    Destroy(obj);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("OnDisable", "OnEnable", "Update", "OnDisable", "OnDestroy"));
}

TEST_F(LifecycleTest, AwakeWaitsUntilTheObjectIsFirstActive) {
    GameObject& parent = GameObject::Create("Parent");
    // The child is active itself; its inactive parent is what holds Awake back.
    parent.SetActive(false);
    GameObject& child = parent.AddChild("Child");
    child.AddComponent<Recorder>(&journal);
    Frames(1);
    EXPECT_THAT(journal, IsEmpty());
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable"));
}

TEST_F(LifecycleTest, UpdatesRunInTreeOrder) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Recorder>(&journal, "a:");
    GameObject& b = GameObject::Create("B");
    b.AddComponent<Recorder>(&journal, "b:");
    // Added after B but expected before it, since a parent's subtree runs before the parent's next
    // sibling.
    a.AddChild("A1").AddComponent<Recorder>(&journal, "a1:");
    // The first frame also logs Start, so it is run and cleared to leave pure updates.
    Frames(1);
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("a:Update", "a1:Update", "b:Update"));
}

TEST_F(LifecycleTest, DetachedTreesStayInertUntilPlacedInTheScene) {
    auto prototype = GameObject::Make("Prototype");
    prototype->AddComponent<Recorder>(&journal);
    Frames(1);
    EXPECT_THAT(journal, IsEmpty());
    // Moving the tree into the scene is what wakes it, without waiting for a frame.
    scene.Root().Adopt(std::move(prototype));
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable"));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.AddChild("Child");
    auto& recorder = child.AddComponent<Recorder>(&journal);
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(recorder);

    // Only marks the parent. Until the frame ends both objects can be found and the refs hold; the
    // frame then still runs Start and Update before the removal.
    Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(scene.Root().FindChild("Child"), &child);
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(scene.Root().FindChild("Child"), nullptr);
    EXPECT_THAT(journal, ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"));
}

TEST_F(LifecycleTest, PauseReachesLiveComponentsOnly) {
    GameObject::Create("Live").AddComponent<Recorder>(&journal, "live:");
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<Recorder>(&journal, "off:");
    off.SetActive(false);
    // Drops the calls logged while adding both components and switching one off.
    journal.clear();
    bool heard = false;
    scene.ApplicationPaused.Add([&](bool paused) { heard = paused; });
    scene.BroadcastApplicationPause(true);
    EXPECT_THAT(journal, ElementsAre("live:Pause"));
    EXPECT_TRUE(heard);
}

TEST_F(LifecycleTest, SetParentRefusesACycle) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = a.AddChild("B");
    // b is already a's child, so this would make a its own ancestor. The call logs an error and
    // leaves the tree as it was.
    a.SetParent(b);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
}

TEST_F(LifecycleTest, SiblingOrderAndDeepFind) {
    GameObject& root = GameObject::Create("Root");
    GameObject& first = root.AddChild("First");
    root.AddChild("Second").AddChild("Deep");
    // First moves from index 0 to 1, behind Second.
    first.SetAsLastSibling();
    EXPECT_EQ(root.Child(1).Name(), "First");
    EXPECT_EQ(first.SiblingIndex(), 1u);
    ASSERT_NE(root.FindChild("Deep"), nullptr);
    EXPECT_EQ(root.FindChild("Deep")->Parent()->Name(), "Second");
    EXPECT_EQ(root.FindChild("Missing"), nullptr);
}

TEST_F(LifecycleTest, BackKeyIsSetForTheNextFrameOnly) {
    Input::PressBack();
    // A press is held back until the next frame begins, then lasts exactly that frame.
    EXPECT_FALSE(Input::BackPressedThisFrame());
    Frames(1);
    EXPECT_TRUE(Input::BackPressedThisFrame());
    Frames(1);
    EXPECT_FALSE(Input::BackPressedThisFrame());
}
} // namespace

namespace {
// Does nothing itself; it exists to own a routine.
class Ticker final : public Engine::Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Ticker>(*this); }
};

// Waits before counting, so n frames give n. The loop has no exit and ends only with its owner.
// The counter must outlive the routine, which keeps just the pointer.
Engine::Routine CountFrames(int* counter) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*counter;
    }
}

TEST_F(LifecycleTest, RoutinesStartedOnAComponentStopWithItsObject) {
    GameObject& obj = GameObject::Create("Owner");
    auto& ticker = obj.AddComponent<Ticker>();
    int counted = 0;
    Engine::StartRoutine(ticker, CountFrames(&counted));
    Frames(3);
    EXPECT_EQ(counted, 3);
    // Destruction happens at the end of the next frame, so the count goes from 3 to 4 and the two
    // later frames add nothing.
    Destroy(obj);
    Frames(3);
    EXPECT_EQ(counted, 4) << "the frame of the destroy still runs it";
}
} // namespace
