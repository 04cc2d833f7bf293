#include "framework/GameplayStrategy/Levels/LevelsManagerBase.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Button.h"
#include "framework/AppData/AppData.h"
#include "framework/Localization/LocaleTool.h"
#include "framework/Windows/LoadingDialog.h"
#include "framework/Windows/Menu/EndOfLevelsDialog.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"

#include <algorithm>

namespace VxCore::GameplayStrategy::Levels {
namespace {
// The dialogs may open over no window at all (the tutorial asked for at start): closing one
// then leaves the main window, never a blank screen.
void ShowMainWindowIfNoneIsLeft() {
    const auto* manager = Windows::WindowManager::Instance();
    if (!manager || !manager->OpenedWindows().empty()) return;
    if (auto* main = Windows::WindowManager::Show<Windows::MainWindow>(false)) main->Init();
}
} // namespace

LevelsManagerBase::LevelsManagerBase(Engine::Ref<ADataManager> content) : _content(content) {}

void LevelsManagerBase::IncreaseLevel() {
    // The new index without the old level's saved state, or neither: a crash in between must
    // not restore one level's words onto the next.
    AppData::WriteBatch batch;
    auto indices = AppData::LangLevelIndices();
    ++indices[GetContentLanguage()];
    AppData::SetLangLevelIndices(indices);
    AppData::SetCurrentLevelProgress(std::nullopt);
    AppData::SetTotalLevelIndex(AppData::TotalLevelIndex() + 1);
}

int LevelsManagerBase::GetCurrentLangLevelIndex() {
    const auto indices = AppData::LangLevelIndices();
    const auto it = indices.find(GetContentLanguage());
    return it == indices.end() ? 0 : it->second;
}

void LevelsManagerBase::SetCurrentLangLevelIndex(int index) {
    auto indices = AppData::LangLevelIndices();
    indices[GetContentLanguage()] = index;
    AppData::SetLangLevelIndices(indices);
    AppData::SetCurrentLevelProgress(std::nullopt);
}

std::vector<std::string> LevelsManagerBase::GetAvailableContentLanguages() { return {"en"}; }

std::string LevelsManagerBase::GetContentLanguage() {
    if (auto stored = AppData::ContentLanguage(); !stored.empty()) return stored;
    const auto available = GetAvailableContentLanguages();
    std::string lang = Tools::LocaleTool::GetLocale();
    if (std::find(available.begin(), available.end(), lang) == available.end())
        lang = available.empty() ? std::string("en") : available.front();
    AppData::SetContentLanguage(lang);
    return lang;
}

void LevelsManagerBase::SetContentLanguage(const std::string& lang) {
    AppData::SetContentLanguage(lang);
    AppData::SetCurrentLevelProgress(std::nullopt);
    Init();
}

void LevelsManagerBase::ShowLoadingDialog() {
    if (auto* dialog = Windows::WindowManager::Show<Windows::LoadingDialog>())
        dialog->Init(ShowMainWindowIfNoneIsLeft);
}

void LevelsManagerBase::AwaitLevel(const std::string& lang, int index, bool tutor) {
    auto* dialog = Windows::WindowManager::Show<Windows::LoadingDialog>();
    if (!dialog) return;
    dialog->Init(ShowMainWindowIfNoneIsLeft);
    _loadingDialog = dialog;
    _awaited = AwaitedLevel{lang, index, tutor};
}

void LevelsManagerBase::LevelsArrived(const std::string& lang, int first, int count) {
    if (!_awaited || _awaited->lang != lang || _awaited->index < first || _awaited->index >= first + count)
        return;
    const bool tutor = _awaited->tutor;
    _awaited.reset();
    auto* dialog = _loadingDialog.Get();
    auto* windows = Windows::WindowManager::Instance();
    if (!dialog || !windows) return;
    const auto& open = windows->OpenedWindows();
    // Closed by the player: they chose not to wait.
    if (std::none_of(open.begin(), open.end(), [dialog](const auto& w) { return w.Get() == dialog; })) return;
    Windows::WindowManager::CloseMe(dialog);
    if (tutor)
        StartTutor();
    else
        StartLevel();
}

void LevelsManagerBase::ShowEndOfLevelsDialog() {
    if (auto* dialog = Windows::WindowManager::Show<Windows::EndOfLevelsDialog>())
        dialog->Init(ShowMainWindowIfNoneIsLeft);
}

bool LevelsManagerBase::StoreCurrentLevelId(const std::string& key) {
    AppData::WriteBatch batch;
    const bool sameLevel = AppData::CurrentLevelId() == key;
    if (!sameLevel && !AppData::CurrentLevelProgress().empty()) {
        Engine::Log::Warning("levels: the saved state of level '" + AppData::CurrentLevelId() +
                             "' is not restored on level '" + key + "'");
        AppData::SetCurrentLevelProgress(std::nullopt);
    }
    AppData::SetCurrentLevelId(key);
    return sameLevel;
}

std::string LevelsManagerBase::CurrentLevelProgress() { return AppData::CurrentLevelProgress(); }

} // namespace VxCore::GameplayStrategy::Levels
