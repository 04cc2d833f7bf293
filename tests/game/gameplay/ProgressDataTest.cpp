/*
 * Checks the record kept for one attempt at a level, and the colour styles handed to its first
 * letters. Each record test builds a level description, turns it into cells, words and first
 * letters through Generate, and reads the result. The save tests go on to change states, write the
 * record as JSON and lay that text over a freshly generated record. Cells are numbered row by row
 * from 0, so row r, column c of a grid of size n is r * n + c. Words and first letters refer to
 * those cells, which is why one cell can serve several words.
 */
#include "game/GameplayStrategy/FirstLetterStyles.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include <gtest/gtest.h>

namespace Quadrix {
namespace {

// 3 x 3:  S U N / E A R / A T E  with SUN, SEA, ATE (the first two share cell 0).
QuadrixLevelInfo SunSeaAte() {
    // The second word reads down the first column: cells 0, 3 and 6 hold s, e and a. The field is
    // given in lower case while the tests expect words in capitals.
    QuadrixLevelInfo info("k", "sunearate", 3, {{0, 1, 2}, {0, 3, 6}, {6, 7, 8}});
    info.Normalize("k");
    return info;
}

// The 3 is the number of hearts a fresh record starts with. Leaving attempts at -1 gives an
// attempt count of 1, while a value such as 4 is taken as it is.
std::shared_ptr<QuadrixGameplayProgressData> Generate(const QuadrixLevelInfo& info, int attempts = -1) {
    auto data = std::make_shared<QuadrixGameplayProgressData>(3);
    data->GenerateByLevelInfo(info, attempts);
    return data;
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the members.
std::vector<int> Indices(const std::vector<LetterDataPtr>& letters) {
    std::vector<int> out;
    for (const auto& l : letters)
        out.push_back(l->Index);
    return out;
}

TEST(FirstLetterStyles, TableEntriesAndTheLastForLargeIndices) {
    EXPECT_EQ(FirstLetterStyles::GetStyle(0).MainColor, *Engine::Color::FromHex("#FF9500"));
    EXPECT_EQ(FirstLetterStyles::GetStyle(0).LightColor, *Engine::Color::FromHex("#FFF3E4"));
    EXPECT_EQ(FirstLetterStyles::GetStyle(10).MainColor, *Engine::Color::FromHex("#0073A6"));
    EXPECT_EQ(FirstLetterStyles::GetStyle(19).LightColor, *Engine::Color::FromHex("#F1F3F7"));
    // Addresses are compared, not colours: index 25 must yield the very entry at 19, the last one,
    // which lets the other tests compare style pointers.
    EXPECT_EQ(&FirstLetterStyles::GetStyle(25), &FirstLetterStyles::GetStyle(19));
}

TEST(FirstLetterStyle, TransparentColourIsLightenedTowardsWhite) {
    const FirstLetterStyle style("#FF9500", "#FFFFFF");
    EXPECT_FLOAT_EQ(style.TransparentMainColor.r, 1.f);
    // Each channel keeps a fifth of its distance from white. For green, 0x95 is 149, so 1 - 0.2 *
    // (1 - 149 / 255) is about 0.917; red is already 1 and stays there, and blue goes from 0 to
    // 0.8. Alpha stays 1, so the colour is opaque despite its name.
    EXPECT_FLOAT_EQ(style.TransparentMainColor.g, 1.f - 0.2f * (1.f - 0x95 / 255.f));
    EXPECT_FLOAT_EQ(style.TransparentMainColor.b, 0.8f);
    EXPECT_FLOAT_EQ(style.TransparentMainColor.a, 1.f);
}

TEST(ProgressData, GeneratesCellsWordsAndFirstLetters) {
    const auto data = Generate(SunSeaAte());
    ASSERT_EQ(data->Letters.size(), 9u);
    ASSERT_EQ(data->Words.size(), 3u);
    EXPECT_EQ(data->Words[0]->Word, "SUN");
    EXPECT_EQ(data->Words[1]->Word, "SEA");
    EXPECT_EQ(data->Words[2]->Indices, (std::vector<std::int32_t>{6, 7, 8}));
    // Three words give two first letters, because SUN and SEA both start in cell 0, which is
    // listed once.
    EXPECT_EQ(Indices(data->FirstLetters), (std::vector<int>{0, 6}));
    EXPECT_EQ(data->FirstLetters[0], data->Letters[0]) << "first letters are the cell entries themselves";
    EXPECT_EQ(data->Letters[0]->State(), LetterState::FirstLetter);
    EXPECT_EQ(data->Letters[1]->State(), LetterState::Normal);
    EXPECT_EQ(data->Letters[0]->FirstLetterStyle, &FirstLetterStyles::GetStyle(0));
    EXPECT_EQ(data->Letters[6]->FirstLetterStyle, &FirstLetterStyles::GetStyle(1));
    // Cells that start no word carry no style, so code reading the style of an arbitrary cell has
    // to allow for null.
    EXPECT_EQ(data->Letters[1]->FirstLetterStyle, nullptr);
    EXPECT_EQ(data->AttemptsCount, 1);
}

TEST(ProgressData, SameLetterSharesAStyleAndFirstLettersAreSorted) {
    // A at 8 and at 0: style order follows the word list (A first), sorting follows the index.
    QuadrixLevelInfo info("k", "ABCDEFGHA", 3, {{8, 7}, {4, 5}, {0, 1}, {8, 5}});
    // Walking the words: A in cell 8 takes style 0, E in cell 4 takes style 1, and A in cell 0
    // reuses style 0. The last word starts in cell 8 again and adds nothing.
    const auto data = Generate(info);
    EXPECT_EQ(Indices(data->FirstLetters), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(data->Letters[8]->FirstLetterStyle, &FirstLetterStyles::GetStyle(0));
    EXPECT_EQ(data->Letters[0]->FirstLetterStyle, &FirstLetterStyles::GetStyle(0));
    EXPECT_EQ(data->Letters[4]->FirstLetterStyle, &FirstLetterStyles::GetStyle(1));
}

TEST(ProgressData, AllWordsFromOneCellGiveOneFirstLetter) {
    const auto data = Generate(QuadrixLevelInfo("k", "ABCDEFGHI", 3, {{4, 0}, {4, 1}, {4, 8}}));
    EXPECT_EQ(Indices(data->FirstLetters), (std::vector<int>{4}));
}

TEST(ProgressData, LettersBeyondTwentyGetTheLastStyle) {
    // 25 distinct first letters down the first column of a 25 x 25 grid.
    std::string field;
    std::vector<std::vector<std::int32_t>> words;
    // Row r starts with the letter 'A' + r, up to Y, and its word is that cell and the one to its
    // right. The lower-case filler never starts a word, so it uses up no style.
    for (int r = 0; r < 25; ++r) {
        field += static_cast<char>('A' + r);
        field += std::string(24, 'z');
        words.push_back({r * 25, r * 25 + 1});
    }
    const auto data = Generate(QuadrixLevelInfo("k", field, 25, words));
    // Letters 0 to 18 have an entry each; 19 is the last entry and is shared by the letters of
    // rows 19 to 24. Row 18 below marks the other side of that limit.
    for (int r = 19; r < 25; ++r)
        EXPECT_EQ(data->Letters[r * 25]->FirstLetterStyle->MainColor, *Engine::Color::FromHex("#636F81"))
            << r;
    EXPECT_EQ(data->Letters[18 * 25]->FirstLetterStyle, &FirstLetterStyles::GetStyle(18));
}

TEST(ProgressData, WordsBreakingTheRulesAreLeftOut) {
    // {2, 3} runs from the end of one row to the start of the next and so is no straight line, {}
    // is empty, and 9 lies outside cells 0 to 8. The words kept close up, so EF, fifth in the
    // description, becomes Words[1]; a position in the description is therefore not always a
    // position in Words.
    const auto data = Generate(QuadrixLevelInfo("k", "ABCDEFGHI", 3, {{0, 1}, {2, 3}, {}, {7, 9}, {4, 5}}));
    ASSERT_EQ(data->Words.size(), 2u);
    EXPECT_EQ(data->Words[1]->Word, "EF");
}

TEST(ProgressData, FreshRecordSerialisesAllFalse) {
    const auto data = Generate(SunSeaAte(), 4);
    const auto saved = data->Serialize();
    // An open first letter is saved as false just like an ordinary open cell. The text is compared
    // whole, so key order is part of the check.
    EXPECT_EQ(saved.ToJson(), R"({"ac":4,"hs":3,"ueh":0,"uh":0,"ms":0,"words":[false,false,false],)"
                              R"("letters":[false,false,false,false,false,false,false,false,false]})");
}

TEST(ProgressData, SavedStateRoundTrip) {
    const auto info = SunSeaAte();
    const auto data = Generate(info);
    data->Hearts = 1;
    data->Mistakes = 2;
    data->UsedHints = 1;
    data->AttemptsCount = 2;
    for (int i : {1, 2, 3})
        data->Letters[i]->SetState(LetterState::Finished);
    data->Letters[0]->SetState(LetterState::FirstLetterFinished);
    // Cell 6 ends the finished SEA but also starts ATE, which is still open. It is only selected,
    // so it must be saved as false even though one of its words is done.
    data->Letters[6]->SetState(LetterState::FirstLetterSelected);
    data->Words[0]->SetState(WordState::Finished);
    data->Words[1]->SetState(WordState::Finished);
    data->Words[2]->SetState(WordState::Selected);
    const std::string text = data->Serialize().ToJson();
    EXPECT_EQ(text, R"({"ac":2,"hs":1,"ueh":0,"uh":1,"ms":2,"words":[true,true,false],)"
                    R"("letters":[true,true,true,true,false,false,false,false,false]})");

    QuadrixLevelData saved;
    ASSERT_TRUE(saved.Parse(text));
    // The saved text holds no letters, cells or styles, only counters and flags. The record
    // therefore has to be generated from the same level first, and the flags are then laid over it
    // by position.
    const auto restored = Generate(info);
    restored->SetProgress(&saved);
    EXPECT_EQ(restored->AttemptsCount, 2);
    EXPECT_EQ(restored->Hearts, 1);
    EXPECT_EQ(restored->Mistakes, 2);
    // One saved true becomes FirstLetterFinished or Finished, depending on whether the cell starts
    // a word.
    EXPECT_EQ(restored->Letters[0]->State(), LetterState::FirstLetterFinished);
    EXPECT_EQ(restored->Letters[3]->State(), LetterState::Finished);
    EXPECT_EQ(restored->Letters[6]->State(), LetterState::FirstLetter) << "selection is not saved";
    EXPECT_EQ(restored->Words[2]->State(), WordState::Normal);
    EXPECT_EQ(restored->Serialize().ToJson(), text);
}

TEST(ProgressData, SavedStateThatDoesNotFitIsNotRestored) {
    const auto info = SunSeaAte();
    // The level needs 3 word flags and 9 letter flags. The first text has neither list, the second
    // is short of words, the third short of letters.
    for (const char* text :
         {R"({"hs":2})",
          R"({"hs":2,"words":[true],"letters":[true,true,true,true,true,true,true,true,true]})",
          R"({"hs":2,"words":[true,true,true],"letters":[true]})"}) {
        QuadrixLevelData saved;
        // All three texts parse, so a misfit shows only when the saved data is held against a
        // generated record.
        ASSERT_TRUE(saved.Parse(text));
        const auto data = Generate(info);
        EXPECT_FALSE(data->CanRestore(saved)) << text;
        data->SetProgress(&saved);
        // The saved 2 hearts must not get through either: a record that does not fit is refused as
        // a whole, not field by field.
        EXPECT_EQ(data->Hearts, 3) << text;
        EXPECT_EQ(data->Letters[0]->State(), LetterState::FirstLetter) << text;
    }
}

TEST(ProgressData, EveryAssignmentNotifies) {
    const auto data = Generate(SunSeaAte());
    int letterChanges = 0, highlightChanges = 0, wordChanges = 0;
    data->Letters[4]->OnStateChanged.Add([&] { ++letterChanges; });
    data->Letters[4]->OnHighlightingStateChanged.Add([&] { ++highlightChanges; });
    data->Words[0]->OnStateChanged.Add([&] { ++wordChanges; });
    data->Letters[4]->SetState(LetterState::Finished);
    // Setting the state it already has fires again, as do the null style and the Normal state
    // below. Listeners must cope with calls that bring no change.
    data->Letters[4]->SetState(LetterState::Finished);
    data->Letters[4]->SetHighlightingStyle(nullptr);
    data->Words[0]->SetState(WordState::Normal);
    EXPECT_EQ(letterChanges, 2);
    EXPECT_EQ(highlightChanges, 1);
    EXPECT_EQ(wordChanges, 1);
    EXPECT_FALSE(data->Letters[4]->Highlighted());
}

} // namespace
} // namespace Quadrix
