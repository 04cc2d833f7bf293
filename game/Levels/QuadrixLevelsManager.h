#pragma once
#include "framework/GameplayStrategy/Levels/ALevelsManager.h"
#include "game/Data/QuadrixPackRecords.h"
#include "game/GameplayStrategy/QuadrixGameType.h"
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"
#include "game/Levels/IQuadrixLevelWindows.h"

#include <memory>

namespace Quadrix {

// The game's levels: the content languages of the settings ("content_languages",
// codes separated by commas, English when unset), the game window after a game_start
// interstitial, the tutorial window directly, and the next four levels fetched ahead.
class QuadrixLevelsManager final
    : public VxCore::GameplayStrategy::Levels::ALevelsManager<QuadrixGameType, QuadrixLevelInfo,
                                                              QuadrixLevelData, QuadrixPackRecords> {
public:
    static constexpr int LevelsAhead = 4;

    QuadrixLevelsManager(Engine::Ref<VxCore::ADataManager> content,
                         std::shared_ptr<IQuadrixLevelWindows> windows,
                         std::shared_ptr<VxCore::GameplayStrategy::Levels::ILevelsDialogs> dialogs);

    std::vector<std::string> GetAvailableContentLanguages() override;
    // Also ends the tutorial with the level that moves the index past 1, in the same flush, so
    // leaving before the win window opens cannot lose it.
    void IncreaseLevel() override;

protected:
    void StartLevelInternal(const QuadrixLevelInfo& levelInfo,
                            std::optional<QuadrixLevelData> levelData) override;
    void StartTutorInternal(const QuadrixLevelInfo& levelInfo,
                            std::optional<QuadrixLevelData> levelData) override;
    void DownloadFutureLevels(int levelIndex) override;
    void DeleteOldLevel(int) override {}

private:
    std::shared_ptr<IQuadrixLevelWindows> _windows;
};

} // namespace Quadrix
