#pragma once
#include "framework/GameplayStrategy/ALevelData.h"
#include "game/GameplayStrategy/QuadrixGameType.h"

#include <optional>
#include <vector>

namespace Quadrix {

// The saved state of the level in play, stored as compact JSON under CurrentLevelProgress.
class QuadrixLevelData : public VxCore::GameplayStrategy::Levels::ALevelData<QuadrixGameType> {
public:
    // Found flag per word in level order; absent until a record is serialised.
    std::optional<std::vector<bool>> Words;
    // Used-up flag per cell in cell-index order.
    std::optional<std::vector<bool>> Letters;

    // Empty, unreadable or non-object text gives false and leaves the record as it was;
    // members missing from the text keep their initial values.
    bool Parse(std::string_view s) override;
    void CopyValues(const ALevelData& levelData) override;

protected:
    std::string WriteJson() const override;
};

} // namespace Quadrix
