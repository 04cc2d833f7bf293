/*
 * Keeps the counters of a saved attempt and leaves the text format to the subclass, which supplies
 * both Parse and WriteJson. AGameplayProgressData fills the record through the setters before a
 * save and reads it back through the getters on restore.
 */
#pragma once
#include "framework/GameplayStrategy/ILevelData.h"

#include <cstdint>
#include <string>

namespace VxCore::GameplayStrategy::Levels {

// The attempt counters every game saves; subclasses add their own progress lists.
template <typename T> class ALevelData : public ILevelData<T> {
public:
    std::int32_t AttemptsCount() const override { return _attemptsCount; }
    void SetAttemptsCount(std::int32_t value) override { _attemptsCount = value; }
    std::int32_t Hearts() const override { return _hearts; }
    void SetHearts(std::int32_t value) override { _hearts = value; }
    std::int32_t UsedExtraHearts() const override { return _usedExtraHearts; }
    void SetUsedExtraHearts(std::int32_t value) override { _usedExtraHearts = value; }
    std::int32_t UsedHints() const override { return _usedHints; }
    void SetUsedHints(std::int32_t value) override { _usedHints = value; }
    bool Parse(std::string_view s) override = 0;

    // Copies the counters only; a subclass with progress lists has to override this and copy them
    // as well.
    virtual void CopyValues(const ALevelData& levelData) {
        _attemptsCount = levelData._attemptsCount;
        _hearts = levelData._hearts;
        _usedExtraHearts = levelData._usedExtraHearts;
        _usedHints = levelData._usedHints;
        _mistakes = levelData._mistakes;
    }

    std::int32_t Mistakes() const { return _mistakes; }
    void SetMistakes(std::int32_t value) { _mistakes = value; }
    // Compact JSON of the whole record (the subclass writes its own members).
    std::string ToJson() const { return WriteJson(); }

protected:
    virtual std::string WriteJson() const = 0;

private:
    std::int32_t _attemptsCount = 1;
    // Zero marks a failed attempt for AGameplay::Init. A record left at its defaults by a failed
    // Parse therefore leads to a new attempt numbered 1 + 1 = 2, not to a resume.
    std::int32_t _hearts = 0;
    std::int32_t _usedExtraHearts = 0;
    std::int32_t _usedHints = 0;
    std::int32_t _mistakes = 0;
};

} // namespace VxCore::GameplayStrategy::Levels
