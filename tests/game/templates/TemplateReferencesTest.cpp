#include "tests/support/ReferenceCheck.h"
#include "tests/support/SceneFixture.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Resources.h"
#include "game/Templates/GameTemplates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Engine::GameObject;
using ::testing::IsEmpty;

class TemplateReferencesTest : public SceneFixture {
protected:
    TemplateReferencesTest() { Quadrix::RegisterGameTemplates(); }
    ~TemplateReferencesTest() override { Engine::Resources::Clear(); }
};

void Collect(const GameObject& object, std::vector<const Engine::Object*>& objects,
             std::vector<const Engine::Component*>& components) {
    objects.push_back(&object);
    for (const auto& component : object.Components()) {
        objects.push_back(component.get());
        components.push_back(component.get());
    }
    for (const auto& child : object.Children())
        Collect(*child, objects, components);
}

// How many references of the tree's components point into the tree itself.
std::size_t InnerReferences(const GameObject& root) {
    std::vector<const Engine::Object*> objects;
    std::vector<const Engine::Component*> components;
    Collect(root, objects, components);
    std::size_t count = 0;
    for (const auto* component : components)
        component->VisitReferences([&](const Engine::Object* target) {
            count += std::find(objects.begin(), objects.end(), target) != objects.end();
        });
    return count;
}

// A copy of a window points at its own buttons and labels, never at the template's.
TEST_F(TemplateReferencesTest, EveryTemplateCopyPointsIntoItself) {
    const auto names = Engine::Resources::Names();
    ASSERT_FALSE(names.empty());
    auto holder = GameObject::Make("Copies");
    for (const auto& name : names) {
        const GameObject* prototype = Engine::Resources::Load(name);
        ASSERT_NE(prototype, nullptr) << name;
        const GameObject& copy = Engine::Instantiate(*prototype, holder.get());
        EXPECT_THAT(Testing::ReferenceCheck::Stray(*prototype, copy), IsEmpty()) << name;
        // The check has something to check: the copy's references into its own tree.
        EXPECT_GT(InnerReferences(copy), 0u) << name;
    }
}
} // namespace
