#pragma once
#include <cstdint>

namespace VxCore::GameplayStrategy {

// The in-play record of one attempt at a level: the counters every game keeps. The game's
// record adds its board and turns itself into the saved-state record LD and back.
template <typename GT, typename LI, typename LD> class AGameplayProgressData {
public:
    // hearts: the hearts of a fresh attempt (the remote count_lives when the record is created).
    explicit AGameplayProgressData(std::int32_t hearts) : Hearts(hearts) {}
    virtual ~AGameplayProgressData() = default;
    AGameplayProgressData(const AGameplayProgressData&) = delete;
    AGameplayProgressData& operator=(const AGameplayProgressData&) = delete;

    std::int32_t AttemptsCount = 1;
    std::int32_t Hearts;
    std::int32_t UsedExtraHearts = 0;
    std::int32_t UsedHints = 0;
    std::int32_t Mistakes = 0;
    // Set when the level is completed; never saved.
    bool Finished = false;

    // attemptsCount ≤ 0 keeps the current attempt number.
    virtual void GenerateByLevelInfo(const LI& levelInfo, std::int32_t attemptsCount) {
        (void)levelInfo;
        if (attemptsCount > 0) AttemptsCount = attemptsCount;
    }
    // Restores from a saved state; none given: nothing changes.
    virtual void SetProgress(const LD* levelData) {
        if (!levelData) return;
        AttemptsCount = levelData->AttemptsCount();
        Hearts = levelData->Hearts();
        UsedExtraHearts = levelData->UsedExtraHearts();
        UsedHints = levelData->UsedHints();
        Mistakes = levelData->Mistakes();
    }
    virtual LD Serialize() const = 0;
    // Whether a saved state fits the generated level (its lists cover every word and cell).
    virtual bool CanRestore(const LD& levelData) const = 0;

protected:
    // Counters into a saved-state record, for Serialize.
    void WriteCounters(LD& levelData) const {
        levelData.SetAttemptsCount(AttemptsCount);
        levelData.SetHearts(Hearts);
        levelData.SetUsedExtraHearts(UsedExtraHearts);
        levelData.SetUsedHints(UsedHints);
        levelData.SetMistakes(Mistakes);
    }
};

} // namespace VxCore::GameplayStrategy
