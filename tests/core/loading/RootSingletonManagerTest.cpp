/*
 * Checks that the first RootSingletonManager component becomes the instance and moves its object
 * to the scene root under the class name, while a second one leaves the instance alone and is gone
 * after the next tick.
 */
#include "core/Utils/RootSingletonManager.h"

#include "engine/Core/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class Keeper final : public Ostrel::Core::Utils::RootSingletonManager<Keeper> {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Keeper>(*this); }
};

TEST(RootSingletonManager, FirstBecomesANamedRootAndASecondDestroysItself) {
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
    Engine::Scene scene;
    auto& holder = Engine::GameObject::Create("Holder");
    auto& first = holder.AddChild("Loader").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_EQ(first.gameObject().Name(), "Keeper");
    EXPECT_EQ(first.gameObject().Parent(), &scene.Root());

    auto& second = Engine::GameObject::Create("Again").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &first);
    // Taken before the tick, because second must not be touched once its object is destroyed.
    const auto gone = second.gameObject().Life();
    runtime.Tick();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(Keeper::Instance(), &first);
}

} // namespace
