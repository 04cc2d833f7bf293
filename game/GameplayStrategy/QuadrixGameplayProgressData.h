#pragma once
#include "framework/GameplayStrategy/AGameplayProgressData.h"
#include "game/GameplayStrategy/QuadrixGameType.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressLetterData.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressWordData.h"
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <memory>
#include <utility>
#include <vector>

namespace Quadrix {

using LetterDataPtr = std::shared_ptr<QuadrixGameplayProgressLetterData>;
using WordDataPtr = std::shared_ptr<QuadrixGameplayProgressWordData>;

// The whole state of one attempt: cells, words, first letters, the selection and the counters.
// Entries are shared so that views bound to them stay valid while they rebind.
class QuadrixGameplayProgressData
    : public VxCore::GameplayStrategy::AGameplayProgressData<QuadrixGameType, QuadrixLevelInfo,
                                                             QuadrixLevelData> {
public:
    using AGameplayProgressData::AGameplayProgressData;

    // One entry per cell, in cell-index order.
    std::vector<LetterDataPtr> Letters;
    // One entry per word, in level order.
    std::vector<WordDataPtr> Words;
    // Cells that begin at least one word, once each, by ascending index (entries of Letters).
    std::vector<LetterDataPtr> FirstLetters;
    LetterDataPtr CurrentLetterData;
    WordDataPtr CurrentWordData;
    // Selected cell first, then each candidate line in direction order.
    std::vector<LetterDataPtr> HighlightedLetters;
    // Words offered for the selected first letter.
    std::vector<WordDataPtr> CurrentWordsData;
    // Engine time when the record was last generated.
    float StartTime = 0;

    // Words that break the content rules are left out (and logged) so the board stays sound.
    void GenerateByLevelInfo(const QuadrixLevelInfo& levelInfo, std::int32_t attemptsCount) override;
    void SetProgress(const QuadrixLevelData* levelData) override;
    QuadrixLevelData Serialize() const override;
    bool CanRestore(const QuadrixLevelData& levelData) const override;

private:
    const FirstLetterStyle* StyleFor(char32_t letter);

    std::vector<std::pair<char32_t, const FirstLetterStyle*>> _styles;
};

} // namespace Quadrix
