/*
 * Fills in the game's part of the shared levels manager: which languages exist, how a level or
 * tutorial is opened, and what is fetched ahead. Windows are reached only through the
 * IQuadrixLevelWindows binder, and with a null binder both start methods do nothing.
 */
#include "game/Levels/QuadrixLevelsManager.h"

#include "engine/Io/Settings.h"
#include "framework/AppData/AppData.h"

#include <sstream>

namespace Quadrix {

void QuadrixLevelsManager::IncreaseLevel() {
    // Must be opened before the base call, so that the new index and the tutorial flag both fall
    // inside its scope.
    VxCore::AppData::WriteBatch batch;
    ALevelsManager::IncreaseLevel();
    // Reads the index the base call has just moved: 2 ends the tutorial, 1 does not.
    if (GetCurrentLangLevelIndex() > 1) VxCore::AppData::SetTutorFinished(true);
}

QuadrixLevelsManager::QuadrixLevelsManager(
    Engine::Ref<VxCore::ADataManager> content, std::shared_ptr<IQuadrixLevelWindows> windows,
    std::shared_ptr<VxCore::GameplayStrategy::Levels::ILevelsDialogs> dialogs)
    : ALevelsManager(content, std::move(dialogs)), _windows(std::move(windows)) {}

void QuadrixLevelsManager::StartLevelInternal(const QuadrixLevelInfo& levelInfo,
                                              std::optional<QuadrixLevelData> levelData) {
    if (!_windows) return;
    // Taken now, so the window opens with the index of this start even if it changes during the
    // advert.
    const int index = GetCurrentLangLevelIndex();
    // The window opens when the advert closes; the manager may be gone by then, the windows binder is not.
    _windows->ShowGameStartInterstitial(
        [windows = _windows, index, levelInfo, levelData = std::move(levelData)]() mutable {
            // Moving the data out needs the mutable lambda and makes the callback good for one
            // run.
            windows->OpenGameWindow(index, levelInfo, std::move(levelData));
        });
}

void QuadrixLevelsManager::StartTutorInternal(const QuadrixLevelInfo& levelInfo,
                                              std::optional<QuadrixLevelData> levelData) {
    if (_windows) _windows->OpenTutorialWindow(GetCurrentLangLevelIndex(), levelInfo, std::move(levelData));
}

std::vector<std::string> QuadrixLevelsManager::GetAvailableContentLanguages() {
    std::vector<std::string> languages;
    std::istringstream codes(Engine::Settings::Current().String("content_languages", "en"));
    for (std::string code; std::getline(codes, code, ',');) {
        // Trims spaces on both sides: "en, ru ,," gives "en" and "ru". An entry of spaces alone
        // becomes empty and is dropped.
        code.erase(0, code.find_first_not_of(' '));
        code.erase(code.find_last_not_of(' ') + 1);
        if (!code.empty()) languages.push_back(code);
    }
    if (languages.empty()) languages.push_back("en");
    return languages;
}

void QuadrixLevelsManager::DownloadFutureLevels(int levelIndex) {
    const std::string lang = GetContentLanguage();
    // The returned levels are ignored; index 10 asks for 11 to 14.
    for (int k = 1; k <= LevelsAhead; ++k)
        GetLevelByIndex(lang, levelIndex + k);
}

} // namespace Quadrix
