/*
 * Keeps the player's level index for each content language in AppData and retries a level start
 * that had to wait for its pack. AwaitLevel remembers the level once the loading dialog is up;
 * LevelsArrived matches each stored range against it, closes the dialog and starts the level or
 * tutorial again. Saved progress belongs to one level, so changing the index or the language
 * clears it.
 */
#include "framework/GameplayStrategy/Levels/LevelsManagerBase.h"

#include "engine/Core/Log.h"
#include "framework/AppData/AppData.h"
#include "framework/Localization/LocaleTool.h"

#include <algorithm>

namespace VxCore::GameplayStrategy::Levels {

LevelsManagerBase::LevelsManagerBase(Engine::Ref<ADataManager> content,
                                     std::shared_ptr<ILevelsDialogs> dialogs)
    : _content(content), _dialogs(std::move(dialogs)) {}

void LevelsManagerBase::IncreaseLevel() {
    // The new index without the old level's saved state, or neither: a crash in between must
    // not restore one level's words onto the next.
    AppData::WriteBatch batch;
    auto indices = AppData::LangLevelIndices();
    // A language without an entry is created at 0 here, so its first increase stores 1.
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

// Unlike IncreaseLevel, this leaves the total level counter alone, so levels skipped as unplayable
// don't count towards gift milestones.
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
    // Storing the choice pins it: a later change of device locale doesn't switch the player to
    // another language's level index.
    AppData::SetContentLanguage(lang);
    return lang;
}

void LevelsManagerBase::SetContentLanguage(const std::string& lang) {
    AppData::SetContentLanguage(lang);
    AppData::SetCurrentLevelProgress(std::nullopt);
    Init();
}

bool LevelsManagerBase::HasDialogs() const {
    if (!_dialogs) Engine::Log::Error("levels: no dialogs bound to tell the player the level can't start");
    return _dialogs != nullptr;
}

void LevelsManagerBase::ShowLoadingDialog() {
    if (HasDialogs()) _dialogs->ShowLoadingDialog();
}

void LevelsManagerBase::AwaitLevel(const std::string& lang, int index, bool tutor) {
    if (!HasDialogs() || !_dialogs->ShowLoadingDialog()) return;
    _awaited = AwaitedLevel{lang, index, tutor};
}

void LevelsManagerBase::LevelsArrived(const std::string& lang, int first, int count) {
    // The range is half open: a full pack 2 arrives as first 100, count 100, so index 199 matches
    // and 200 doesn't.
    if (!_awaited || _awaited->lang != lang || _awaited->index < first || _awaited->index >= first + count)
        return;
    const bool tutor = _awaited->tutor;
    // Cleared before the restart, because StartLevel or StartTutor may await a level again and a
    // later reset would wipe that new wait.
    _awaited.reset();
    // Closed by the player: they chose not to wait. (Only a shown dialog makes a level awaited.)
    if (!_dialogs->CloseLoadingDialog()) return;
    if (tutor)
        StartTutor();
    else
        StartLevel();
}

void LevelsManagerBase::ShowEndOfLevelsDialog() {
    if (HasDialogs()) _dialogs->ShowEndOfLevelsDialog();
}

bool LevelsManagerBase::StoreCurrentLevelId(const std::string& key) {
    AppData::WriteBatch batch;
    // Must be compared before the new key is stored below; on false the callers start the level
    // without saved state.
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
