/*
 * Opens the language list over the fake levels manager, works it by raising clicks on named
 * objects, and reads the results from the rows, the marker, the window stack and the fake. The
 * fixture sets the languages before a test opens the window, so the rows are built from them.
 * Positions of marker and row can be compared directly because both are children of the same list.
 */
#include "engine/Scene/Input.h"
#include "tests/framework/menu/MenuWindowsTestBase.h"

#include <gmock/gmock.h>

using namespace VxCore::Windows;
using ::testing::ElementsAre;

namespace {

class LanguagesWindowTest : public MenuWindowsTestBase {
protected:
    // The template holds two rows, so three languages force the window to copy one. With "de"
    // current, the marker belongs on that copy, at index 2.
    LanguagesWindowTest() {
        levels().languages = {"en", "ru", "de"};
        levels().language = "de";
    }
    LanguagesWindow* Open(WindowCallback closed = {}) {
        auto* window = WindowManager::Show<LanguagesWindow>();
        window->Init(std::move(closed));
        return window;
    }
    Engine::Vector2 SelectorPosition(const LanguagesWindow& window) const {
        return window.gameObject().FindChild("_selector")->transform().AnchoredPosition();
    }
};

TEST_F(LanguagesWindowTest, AThirdLanguageGetsACopyOfTheSecondRowAndTheMarkerSitsOnTheCurrentOne) {
    auto* window = Open();
    const auto& rows = window->LanguageViews();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->gameObject().Parent(), rows[1]->gameObject().Parent());
    EXPECT_EQ(rows[2]->transform().SizeDelta(), rows[1]->transform().SizeDelta());
    std::vector<std::string> langs, titles;
    for (const auto& row : rows) {
        langs.push_back(row->Lang());
        titles.push_back(row->gameObject().FindChild("_title")->GetComponent<Engine::Text>()->GetText());
    }
    EXPECT_THAT(langs, ElementsAre("en", "ru", "de"));
    EXPECT_THAT(titles, ElementsAre("English", "Russian", "German"));

    auto& selector = *window->gameObject().FindChild("_selector");
    // The template adds _selector before the rows, so finding it last shows that the window has
    // moved it.
    EXPECT_EQ(selector.SiblingIndex(), selector.Parent()->ChildCount() - 1) << "drawn above the rows";
    EXPECT_EQ(SelectorPosition(*window), rows[2]->transform().AnchoredPosition());
    // Without this check, a copy lying exactly on the second row would let the marker test pass
    // for the wrong row.
    EXPECT_NE(rows[2]->transform().AnchoredPosition(), rows[1]->transform().AnchoredPosition());
}

TEST_F(LanguagesWindowTest, ChoosingALanguageMovesTheMarkerAtOnceAndKeepsTheWindowOpen) {
    auto* window = Open();
    const auto& rows = window->LanguageViews();
    // The template names both rows LanguageView; the window adds the language code, and this
    // lookup depends on it.
    ButtonOf(*window->gameObject().FindChild("LanguageView_ru")->GetComponent<LanguageView>(), "_button")
        .OnClick.Raise();
    EXPECT_EQ(levels().language, "ru");
    EXPECT_EQ(SelectorPosition(*window), rows[1]->transform().AnchoredPosition());
    EXPECT_THAT(Stack(), ElementsAre("LanguagesWindow"));
}

TEST_F(LanguagesWindowTest, CloseAndBackRunTheCallbackOnceClosed) {
    // The second pass opens the window again after the first has closed it, so the new callback
    // has to take the place of the old one.
    for (bool useBack : {false, true}) {
        int closed = 0;
        auto* window = Open([&] { ++closed; });
        if (useBack) {
            Engine::Input::PressBack();
            Frames(1);
        } else {
            ButtonOf(*window, "_closeButton").OnClick.Raise();
        }
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(Stack().empty());
        EXPECT_FALSE(window->gameObject().ActiveSelf());
    }
}

TEST_F(LanguagesWindowTest, ReopeningReusesTheCopiedRows) {
    WindowManager::CloseMe(Open());
    auto* window = Open();
    EXPECT_EQ(window->LanguageViews().size(), 3u);
    // Three rows and the marker make 4 children; copying a row again on reopening would make 5.
    EXPECT_EQ(window->gameObject().FindChild("List")->ChildCount(), 4u);
}

TEST_F(LanguagesWindowTest, ShowsTheVersion) {
    device->version = "2.5";
    EXPECT_EQ(TextOf(*Open(), "_versionLabel").GetText(), "Version 2.5");
}

} // namespace
