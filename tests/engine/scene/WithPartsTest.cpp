/*
 * Checks that a component which keeps its references in one plain struct gets its copying and
 * remapping from the struct's fields. Two tests walk the fields directly; the others build a
 * detached row, instantiate it and compare the copy's references with the copy's own children.
 * FixtureView uses the inherited remap, while ForgetfulView switches it off so that ReferenceCheck
 * has something to report.
 */
#include "tests/support/ReferenceCheck.h"
#include "tests/support/SceneFixture.h"

#include "engine/Core/AggregateFields.h"
#include "engine/Core/RefFields.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/WithParts.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {
// The reference sits in a struct inside a vector, so finding it means descending through both.
struct Row {
    Ref<Text> label;
    std::string key;
};

// Field order is part of the tests: the visit order, the field count of 6 and the reference
// numbers reported by the check follow from it. The struct must stay an aggregate, because the
// tests fill it with designated initializers.
struct FixtureParts {
    Ref<Text> label{};
    Ref<GameObject> outside{};
    // A value that is not a reference; the copy test expects the 4 to arrive unchanged.
    int spacing = 4;
    std::vector<Ref<GameObject>> marks{};
    std::vector<Row> rows{};
    Ref<GameObject> unset{};
};

// Declares its references once; the copy, the remap and the binding use that declaration.
class FixtureView final : public WithParts<Component, FixtureParts> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FixtureView>(*this); }
    const Parts& Bound() const { return _parts; }
};

// The same references, with the remap forgotten: copies keep pointing at the template.
class ForgetfulView final : public WithParts<Component, FixtureParts> {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ForgetfulView>(*this); }
    void RemapReferences(CloneContext&) override {}
};

class WithPartsTest : public SceneFixture {};

// The label is referenced twice, directly and from a row, and marks mixes an inner with an outer
// target. A remap that skips nested structs, or treats a whole vector alike, is therefore noticed.
template <typename View> std::unique_ptr<GameObject> BuildRow(GameObject& outside) {
    auto root = GameObject::Make("Row");
    Text& label = root->AddChild("Label").AddComponent<Text>();
    GameObject& mark = root->AddChild("Mark");
    root->AddComponent<View>().SetParts(
        {.label = &label, .outside = &outside, .marks = {&mark, &outside}, .rows = {{&label, "a"}}});
    return root;
}

TEST(AggregateFieldsTest, VisitsEveryFieldInOrder) {
    static_assert(AggregateFieldCount<FixtureParts> == 6);
    static_assert(AggregateFieldCount<Row> == 2);
    const FixtureParts parts{.spacing = 7, .rows = {{nullptr, "k"}}};
    std::vector<std::string> seen;
    ForEachField(parts, [&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        // Each field arrives with its own type, so the choice has to be made at compile time:
        // field[0].key would not compile for an int. Reading element 0 relies on the one row given
        // above.
        if constexpr (std::is_same_v<F, int>)
            seen.push_back(std::to_string(field));
        else if constexpr (std::is_same_v<F, std::vector<Row>>)
            seen.push_back(field[0].key);
        else
            seen.push_back("-");
    });
    EXPECT_THAT(seen, ElementsAre("-", "-", "7", "-", "k", "-"));
}

// Null references count as well: label, outside, three marks, the labels of two rows and unset
// make 8. The int and the rows' strings add nothing.
TEST(AggregateFieldsTest, FindsRefsInVectorsAndNestedRows) {
    FixtureParts parts{.marks = {nullptr, nullptr, nullptr}, .rows = {{}, {}}};
    int refs = 0;
    ForEachRef(parts, [&](auto&) { ++refs; });
    EXPECT_EQ(refs, 1 + 1 + 3 + 2 + 1);
}

TEST_F(WithPartsTest, CopiesPointAtTheirOwnPartsAndKeepOutsideReferences) {
    GameObject& outside = GameObject::Create("Outside");
    const auto prototype = BuildRow<FixtureView>(outside);
    GameObject& copy = Instantiate(*prototype, nullptr);

    const auto& parts = copy.GetComponent<FixtureView>()->Bound();
    Text* copiedLabel = copy.FindChild("Label")->GetComponent<Text>();
    EXPECT_EQ(parts.label.Get(), copiedLabel);
    EXPECT_EQ(parts.outside.Get(), &outside);
    EXPECT_EQ(parts.spacing, 4);
    ASSERT_THAT(parts.marks, SizeIs(2));
    EXPECT_EQ(parts.marks[0].Get(), copy.FindChild("Mark"));
    EXPECT_EQ(parts.marks[1].Get(), &outside);
    ASSERT_THAT(parts.rows, SizeIs(1));
    EXPECT_EQ(parts.rows[0].label.Get(), copiedLabel);
    EXPECT_EQ(parts.rows[0].key, "a");
    // This sweep also covers references that are not compared one by one above.
    EXPECT_THAT(Testing::ReferenceCheck::Stray(*prototype, copy), IsEmpty());
}

// References are numbered from 0 in field order: label 0, outside 1, the two marks 2 and 3, the
// row's label 4, unset 5. Numbers 0, 2 and 4 are stray; 1 and 3 point outside the prototype on
// purpose, and 5 is null.
TEST_F(WithPartsTest, TheCheckReportsACopyLeftPointingAtItsTemplate) {
    GameObject& outside = GameObject::Create("Outside");
    const auto prototype = BuildRow<ForgetfulView>(outside);
    GameObject& copy = Instantiate(*prototype, nullptr);
    // label, the mark and the row's label still point into the prototype; the outside ones are right.
    EXPECT_THAT(Testing::ReferenceCheck::Stray(*prototype, copy),
                ElementsAre("Row #1: reference 0", "Row #1: reference 2", "Row #1: reference 4"));
}
} // namespace
