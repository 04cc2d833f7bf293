/*
 * Builds the live cells, words and first letters of an attempt from a level description, and
 * carries the found and used-up flags to and from the saved form. Generation has to come before
 * restoring, because saved flags are matched to entries purely by position. Validation guards the
 * first path and a size check the second, so neither indexes past a list.
 */
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "game/GameplayStrategy/FirstLetterStyles.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/TextCase.h"

#include <algorithm>

namespace Quadrix {

void QuadrixGameplayProgressData::GenerateByLevelInfo(const QuadrixLevelInfo& levelInfo,
                                                      std::int32_t attemptsCount) {
    AGameplayProgressData::GenerateByLevelInfo(levelInfo, attemptsCount);
    // Decoded to whole characters first, so that position i is cell i even when a letter takes
    // several bytes.
    const std::u32string field = DecodeUtf8(levelInfo.Field);
    Letters.reserve(Letters.size() + field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
        Letters.push_back(
            std::make_shared<QuadrixGameplayProgressLetterData>(field[i], static_cast<std::int32_t>(i)));

    const auto cellCount = static_cast<std::int64_t>(Letters.size());
    Words.reserve(levelInfo.Words.size());
    std::string text;
    for (std::size_t w = 0; w < levelInfo.Words.size(); ++w) {
        const auto& cells = levelInfo.Words[w];
        // Must precede the lookups below: a word that passes has at least one cell, so
        // cells.front() exists, and no index beyond the grid.
        if (auto fault = ValidateWordCells(cells, levelInfo.FieldSize, cellCount)) {
            Engine::Log::Error("level " + levelInfo.Key() + ": word " + std::to_string(w) +
                               " left out, it breaks the grid rules");
            continue;
        }
        text.clear();
        for (std::int32_t cell : cells)
            AppendUtf8(text, field[cell]);
        Words.push_back(std::make_shared<QuadrixGameplayProgressWordData>(text, cells));

        auto& first = *Letters[cells.front()];
        // The state doubles as the "already listed" mark. On a 3x3 grid, words {0,1,2} and {0,3,6}
        // both start at cell 0; the second finds FirstLetter set and adds nothing.
        if (first.State() != LetterState::FirstLetter) {
            first.SetState(LetterState::FirstLetter);
            first.FirstLetterStyle = StyleFor(first.Letter);
            FirstLetters.push_back(Letters[cells.front()]);
        }
    }
    // Cells were collected in word order, so starts 7, 2 become 2, 7 here.
    std::stable_sort(FirstLetters.begin(), FirstLetters.end(),
                     [](const LetterDataPtr& a, const LetterDataPtr& b) { return a->Index < b->Index; });
    StartTime = Engine::Runtime::HasCurrent() ? static_cast<float>(Engine::Time::Now()) : 0.f;
}

// Equal letters share a style, and a new letter takes the one numbered by how many distinct
// letters came before it: A, B, A get 0, 1, 0. The pointer is kept, so the style must outlive this
// record.
const FirstLetterStyle* QuadrixGameplayProgressData::StyleFor(char32_t letter) {
    for (const auto& [known, style] : _styles)
        if (known == letter) return style;
    const FirstLetterStyle* style = &FirstLetterStyles::GetStyle(_styles.size());
    _styles.emplace_back(letter, style);
    return style;
}

// Longer saved lists are accepted and their surplus ignored; shorter ones are refused because
// SetProgress reads one flag per entry. With 5 words, 6 flags fit and 4 do not.
bool QuadrixGameplayProgressData::CanRestore(const QuadrixLevelData& levelData) const {
    return levelData.Words && levelData.Letters && levelData.Words->size() >= Words.size() &&
           levelData.Letters->size() >= Letters.size();
}

void QuadrixGameplayProgressData::SetProgress(const QuadrixLevelData* levelData) {
    if (!levelData) return;
    // Tested before the base class restores anything, so a misfit leaves the whole record as
    // generated.
    if (!CanRestore(*levelData)) {
        Engine::Log::Warning("saved level state does not fit the level; not restored");
        return;
    }
    AGameplayProgressData::SetProgress(levelData);
    for (std::size_t i = 0; i < Words.size(); ++i)
        Words[i]->SetState((*levelData->Words)[i] ? WordState::Finished : WordState::Normal);
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        // A false flag is skipped, not written as Normal, which would wipe the FirstLetter mark
        // set by generation.
        if (!(*levelData->Letters)[i]) continue;
        auto& letter = *Letters[i];
        letter.SetState(letter.State() == LetterState::FirstLetter ? LetterState::FirstLetterFinished
                                                                   : LetterState::Finished);
    }
}

// Both finished states of a cell collapse into one true flag; SetProgress tells them apart again
// from the regenerated first letters. Selection and highlighting are not saved.
QuadrixLevelData QuadrixGameplayProgressData::Serialize() const {
    QuadrixLevelData data;
    WriteCounters(data);
    std::vector<bool> words(Words.size()), letters(Letters.size());
    for (std::size_t i = 0; i < Words.size(); ++i)
        words[i] = Words[i]->State() == WordState::Finished;
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        const LetterState state = Letters[i]->State();
        letters[i] = state == LetterState::Finished || state == LetterState::FirstLetterFinished;
    }
    data.Words = std::move(words);
    data.Letters = std::move(letters);
    return data;
}

} // namespace Quadrix
