#pragma once
#include "engine/Core/Log.h"
#include "framework/DataManager/LevelPackReader.h"
#include "framework/GameplayStrategy/LevelInfoResult.h"
#include "framework/GameplayStrategy/Levels/LevelsManagerBase.h"
#include "framework/Tools/TaskHelper.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace VxCore::GameplayStrategy::Levels {

// Finds the record of a level: start levels (English only, from the remote
// value start_levels), then the packs in memory, else asks the content cache
// for the pack. Level i is entry i % 100 of pack i / 100 + 1. The game's
// subclass decides which windows open and how far ahead to fetch.
template <typename GT, typename LI, typename LD> class ALevelsManager : public LevelsManagerBase {
public:
    using Result = LevelInfoResult<GT, LI>;
    using State = LevelInfoResultState;
    static constexpr int PackSize = 100;

    using LevelsManagerBase::LevelsManagerBase;

    void Init() override;
    void StartTutor() override;
    void StartLevel() override;

    virtual Result GetLevelByIndex(const std::string& lang, int index);
    std::optional<LD> GetLevelDataByIndex(int index);

    // Packs received so far, by language and pack number (shared by all managers of these types).
    static const std::map<std::string, std::map<int, std::vector<LI>>>& Levels() { return _levels; }
    // Forgets packs and start levels (tests, a relaunch in the same process).
    static void ResetLevels() {
        _levels.clear();
        _startLevels.reset();
    }

protected:
    virtual void StartLevelInternal(const LI& levelInfo, std::optional<LD> levelData) = 0;
    virtual void StartTutorInternal(const LI& levelInfo, std::optional<LD> levelData) = 0;
    virtual void DownloadFutureLevels(int levelIndex) = 0;
    virtual void DeleteOldLevel(int levelIndex) = 0;

private:
    // The lookup of StartLevel and StartTutor: a pack read from the cache arrives during the
    // first lookup, and a second one finds it, so no loading dialog shows for it.
    Result LookupToStart(const std::string& lang, int index);
    // Shows the dialog a result without a record calls for; false when there is a record.
    bool ShowDialogFor(const Result& result, const std::string& lang, int index, bool tutor);
    bool InMemory(const std::string& lang, int index) const;
    std::optional<std::vector<LI>> ParseStartLevels();
    void RequestPack(const std::string& lang, int pack);

    static std::vector<LI> ToList(LevelPack<LI> pack) {
        std::vector<LI> list;
        list.reserve(pack.size());
        for (auto& [key, record] : pack) {
            record.Normalize(key);
            list.push_back(std::move(record));
        }
        return list;
    }

    static inline std::map<std::string, std::map<int, std::vector<LI>>> _levels;
    static inline std::optional<std::vector<LI>> _startLevels;
};

template <typename GT, typename LI, typename LD> void ALevelsManager<GT, LI, LD>::Init() {
    const auto life = Life();
    const auto initialized = RemoteValues().initialized;
    Tools::TaskHelper::WaitWhile([initialized] { return !initialized(); }).OnCompleted([this, life] {
        if (life.expired()) return;
        GetLevelByIndex(GetContentLanguage(), GetCurrentLangLevelIndex());
    });
}

template <typename GT, typename LI, typename LD>
typename ALevelsManager<GT, LI, LD>::Result
ALevelsManager<GT, LI, LD>::GetLevelByIndex(const std::string& lang, int index) {
    // Only the developer level field can give a negative index; it means the first level.
    index = std::max(index, 0);
    if (index >= RemoteValues().levelsCount()) return Result::EndOfLevels();
    if (lang == "en") {
        const std::optional<std::vector<LI>> parsed = _startLevels ? std::nullopt : ParseStartLevels();
        const auto& startLevels = _startLevels ? _startLevels : parsed;
        if (startLevels && index < static_cast<int>(startLevels->size()))
            return Result::Succeed((*startLevels)[index]);
    }
    const int pack = index / PackSize + 1;
    const auto& packs = _levels[lang];
    if (const auto it = packs.find(pack);
        it != packs.end() && index % PackSize < static_cast<int>(it->second.size()))
        return Result::Succeed(it->second[index % PackSize]);
    RequestPack(lang, pack);
    return Result::NotFound();
}

template <typename GT, typename LI, typename LD>
std::optional<std::vector<LI>> ALevelsManager<GT, LI, LD>::ParseStartLevels() {
    const std::string text = RemoteValues().startLevels();
    if (text.empty()) return std::nullopt;
    std::vector<LI> list;
    if (auto entries = LevelPackReader::Parse(text)) {
        for (auto& entry : *entries) {
            std::string key = entry.key;
            auto record = FromPackEntry(std::move(entry), std::type_identity<LI>{});
            if (!record) {
                list.clear();
                Engine::Log::Error("levels: start_levels holds a level that can't be played; ignored");
                break;
            }
            record->Normalize(key);
            list.push_back(std::move(*record));
        }
    } else {
        // Unreadable start levels count as none, so the packs' own first levels are played.
        Engine::Log::Error("levels: start_levels is not a JSON object of levels; ignored");
    }
    if (RemoteValues().fetched()) _startLevels = list;
    return list;
}

template <typename GT, typename LI, typename LD>
void ALevelsManager<GT, LI, LD>::RequestPack(const std::string& lang, int pack) {
    auto* content = Content();
    if (!content) {
        Engine::Log::Error("levels: no content cache to ask for pack " + std::to_string(pack));
        return;
    }
    content->template GetLevels<GT, LI>(
        lang, pack, [this, life = Life(), lang, pack](LevelPack<LI> received) {
            auto& list = _levels[lang][pack] = ToList(std::move(received));
            if (life.expired()) return;
            LevelsArrived(lang, (pack - 1) * PackSize, static_cast<int>(list.size()));
        });
}

template <typename GT, typename LI, typename LD>
std::optional<LD> ALevelsManager<GT, LI, LD>::GetLevelDataByIndex(int /*index*/) {
    // StartLevel has checked that the saved progress belongs to the current level.
    LD data;
    if (data.Parse(CurrentLevelProgress())) return data;
    return std::nullopt;
}

template <typename GT, typename LI, typename LD>
bool ALevelsManager<GT, LI, LD>::InMemory(const std::string& lang, int index) const {
    const auto packs = _levels.find(lang);
    if (packs == _levels.end()) return false;
    const auto it = packs->second.find(index / PackSize + 1);
    return it != packs->second.end() && index % PackSize < static_cast<int>(it->second.size());
}

template <typename GT, typename LI, typename LD>
typename ALevelsManager<GT, LI, LD>::Result ALevelsManager<GT, LI, LD>::LookupToStart(const std::string& lang,
                                                                                      int index) {
    Result result = GetLevelByIndex(lang, index);
    if (result.State == State::NotFound && InMemory(lang, std::max(index, 0)))
        result = GetLevelByIndex(lang, index);
    return result;
}

template <typename GT, typename LI, typename LD>
bool ALevelsManager<GT, LI, LD>::ShowDialogFor(const Result& result, const std::string& lang, int index,
                                               bool tutor) {
    if (result.State == State::EndOfLevels)
        ShowEndOfLevelsDialog();
    else if (result.State == State::NotFound)
        AwaitLevel(lang, std::max(index, 0), tutor);
    else if (!result.LevelInfo)
        ShowLoadingDialog();
    else
        return false;
    return true;
}

template <typename GT, typename LI, typename LD> void ALevelsManager<GT, LI, LD>::StartLevel() {
    const int index = GetCurrentLangLevelIndex();
    const std::string lang = GetContentLanguage();
    const auto result = LookupToStart(lang, index);
    if (ShowDialogFor(result, lang, index, false)) return;
    const bool ownState = StoreCurrentLevelId(result.LevelInfo->Key());
    StartLevelInternal(*result.LevelInfo, ownState ? GetLevelDataByIndex(index) : std::nullopt);
    DownloadFutureLevels(index);
    DeleteOldLevel(index);
}

template <typename GT, typename LI, typename LD> void ALevelsManager<GT, LI, LD>::StartTutor() {
    const int index = GetCurrentLangLevelIndex();
    const std::string lang = GetContentLanguage();
    const auto result = LookupToStart(lang, index);
    // Without a record there is nothing to teach with yet: the same dialogs as StartLevel.
    if (ShowDialogFor(result, lang, index, true)) return;
    const bool ownState = StoreCurrentLevelId(result.LevelInfo->Key());
    StartTutorInternal(*result.LevelInfo, ownState ? GetLevelDataByIndex(index) : std::nullopt);
}

} // namespace VxCore::GameplayStrategy::Levels
