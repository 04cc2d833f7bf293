#include "game/Levels/QuadrixLevelsManager.h"

#include "framework/AppData/AppData.h"

namespace Quadrix {

void QuadrixLevelsManager::IncreaseLevel() {
    VxCore::AppData::WriteBatch batch;
    ALevelsManager::IncreaseLevel();
    if (GetCurrentLangLevelIndex() > 1) VxCore::AppData::SetTutorFinished(true);
}

QuadrixLevelsManager::QuadrixLevelsManager(Engine::Ref<VxCore::ADataManager> content,
                                           std::shared_ptr<IQuadrixLevelWindows> windows)
    : ALevelsManager(content), _windows(std::move(windows)) {}

void QuadrixLevelsManager::StartLevelInternal(const QuadrixLevelInfo& levelInfo,
                                              std::optional<QuadrixLevelData> levelData) {
    if (!_windows) return;
    const int index = GetCurrentLangLevelIndex();
    // The window opens when the advert closes; the manager may be gone by then, the windows binder is not.
    _windows->ShowGameStartInterstitial(
        [windows = _windows, index, levelInfo, levelData = std::move(levelData)]() mutable {
            windows->OpenGameWindow(index, levelInfo, std::move(levelData));
        });
}

void QuadrixLevelsManager::StartTutorInternal(const QuadrixLevelInfo& levelInfo,
                                              std::optional<QuadrixLevelData> levelData) {
    if (_windows) _windows->OpenTutorialWindow(GetCurrentLangLevelIndex(), levelInfo, std::move(levelData));
}

void QuadrixLevelsManager::DownloadFutureLevels(int levelIndex) {
    const std::string lang = GetContentLanguage();
    for (int k = 1; k <= LevelsAhead; ++k)
        GetLevelByIndex(lang, levelIndex + k);
}

} // namespace Quadrix
