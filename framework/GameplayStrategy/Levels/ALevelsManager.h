#pragma once
#include "engine/Core/Log.h"
#include "framework/DataManager/LevelPackReader.h"
#include "framework/DataManager/LevelRecordReader.h"
#include "framework/GameplayStrategy/LevelInfoResult.h"
#include "framework/GameplayStrategy/Levels/LevelsManagerBase.h"
#include "framework/Tools/TaskHelper.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VxCore::GameplayStrategy::Levels {

// Finds the record of a level: start levels (English only, from the remote
// value start_levels), then the packs in memory, else asks the content cache
// for the pack. Level i is entry i % 100 of pack i / 100 + 1. A level whose
// record can't be played, or that lies past the end of a pack the server sent
// short, is moved past when it is started. The game's subclass decides which
// windows open and how far ahead to fetch. PR reads pack entries as LI (LevelRecordReader.h).
template <typename GT, typename LI, typename LD, typename PR>
class ALevelsManager : public LevelsManagerBase {
    static_assert(LevelRecordReader<PR, LI>);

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

    // Packs received so far, by language and pack number (shared by all managers of these types);
    // an entry that can't be played has no record.
    using Pack = std::vector<std::optional<LI>>;
    static const std::map<std::string, std::map<int, Pack>>& Levels() { return _levels; }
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
    struct Lookup {
        Result result;
        bool unplayable = false; // a known level without a playable record
    };

    Lookup Find(const std::string& lang, int index);
    // The lookup of StartLevel and StartTutor: a pack read from the cache arrives during the
    // first lookup, and a second one finds it, so no loading dialog shows for it.
    Lookup LookupToStart(const std::string& lang, int index);
    // The current level's record, after moving the player's index past levels that can't be played.
    Result CurrentPlayable(const std::string& lang);
    // Shows the dialog a result without a record calls for; false when there is a record.
    bool ShowDialogFor(const Result& result, const std::string& lang, int index, bool tutor);
    bool InMemory(const std::string& lang, int index) const;
    std::optional<std::vector<LI>> ParseStartLevels();
    void RequestPack(const std::string& lang, int pack, int entry);

    // A pack the server sent without the entry asked for has no more levels: its missing tail
    // counts as levels that can't be played rather than as a pack still to fetch.
    static Pack ToList(LevelPack<LI> received, int entryAsked) {
        Pack list;
        list.reserve(std::max<std::size_t>(received.size(), PackSize));
        for (auto& [key, record] : received) {
            if (record) record->Normalize(key);
            list.push_back(std::move(record));
        }
        if (static_cast<int>(list.size()) <= entryAsked) list.resize(PackSize);
        return list;
    }

    static inline std::map<std::string, std::map<int, Pack>> _levels;
    static inline std::optional<std::vector<LI>> _startLevels;
};

template <typename GT, typename LI, typename LD, typename PR> void ALevelsManager<GT, LI, LD, PR>::Init() {
    const auto life = Life();
    const auto initialized = RemoteValues().initialized;
    Tools::TaskHelper::WaitWhile([initialized] { return !initialized(); }).OnCompleted([this, life] {
        if (life.expired()) return;
        GetLevelByIndex(GetContentLanguage(), GetCurrentLangLevelIndex());
    });
}

template <typename GT, typename LI, typename LD, typename PR>
typename ALevelsManager<GT, LI, LD, PR>::Result
ALevelsManager<GT, LI, LD, PR>::GetLevelByIndex(const std::string& lang, int index) {
    return Find(lang, index).result;
}

template <typename GT, typename LI, typename LD, typename PR>
typename ALevelsManager<GT, LI, LD, PR>::Lookup ALevelsManager<GT, LI, LD, PR>::Find(const std::string& lang,
                                                                                     int index) {
    // Only the developer level field can give a negative index; it means the first level.
    index = std::max(index, 0);
    if (index >= RemoteValues().levelsCount()) return {Result::EndOfLevels()};
    if (lang == "en") {
        const std::optional<std::vector<LI>> parsed = _startLevels ? std::nullopt : ParseStartLevels();
        const auto& startLevels = _startLevels ? _startLevels : parsed;
        if (startLevels && index < static_cast<int>(startLevels->size()))
            return {Result::Succeed((*startLevels)[index])};
    }
    const int pack = index / PackSize + 1;
    const int entry = index % PackSize;
    const auto& packs = _levels[lang];
    if (const auto it = packs.find(pack); it != packs.end() && entry < static_cast<int>(it->second.size())) {
        const auto& record = it->second[entry];
        // Nothing to fetch for a record that can't be played: asking again would fetch the same pack.
        if (!record) return {Result::NotFound(), true};
        return {Result::Succeed(*record)};
    }
    RequestPack(lang, pack, entry);
    return {Result::NotFound()};
}

template <typename GT, typename LI, typename LD, typename PR>
typename ALevelsManager<GT, LI, LD, PR>::Result
ALevelsManager<GT, LI, LD, PR>::CurrentPlayable(const std::string& lang) {
    const int asked = std::max(GetCurrentLangLevelIndex(), 0);
    int index = asked;
    auto found = LookupToStart(lang, index);
    while (found.unplayable)
        found = LookupToStart(lang, ++index);
    if (index != asked) {
        Engine::Log::Warning("levels: level " + std::to_string(asked) +
                             " can't be played; moving on to level " + std::to_string(index));
        SetCurrentLangLevelIndex(index);
    }
    return found.result;
}

template <typename GT, typename LI, typename LD, typename PR>
std::optional<std::vector<LI>> ALevelsManager<GT, LI, LD, PR>::ParseStartLevels() {
    const std::string text = RemoteValues().startLevels();
    if (text.empty()) return std::nullopt;
    std::vector<LI> list;
    if (auto entries = LevelPackReader::Parse(text)) {
        for (auto& entry : *entries) {
            std::string key = entry.key;
            auto record = PR::FromPackEntry(std::move(entry));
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

template <typename GT, typename LI, typename LD, typename PR>
void ALevelsManager<GT, LI, LD, PR>::RequestPack(const std::string& lang, int pack, int entry) {
    auto* content = Content();
    if (!content) {
        Engine::Log::Error("levels: no content cache to ask for pack " + std::to_string(pack));
        return;
    }
    content->template GetLevels<GT, LI, PR>(
        lang, pack,
        [this, life = Life(), lang, pack, entry](LevelPack<LI> received) {
            auto& list = _levels[lang][pack] = ToList(std::move(received), entry);
            if (life.expired()) return;
            LevelsArrived(lang, (pack - 1) * PackSize, static_cast<int>(list.size()));
        },
        entry + 1);
}

template <typename GT, typename LI, typename LD, typename PR>
std::optional<LD> ALevelsManager<GT, LI, LD, PR>::GetLevelDataByIndex(int /*index*/) {
    // StartLevel has checked that the saved progress belongs to the current level.
    LD data;
    if (data.Parse(CurrentLevelProgress())) return data;
    return std::nullopt;
}

template <typename GT, typename LI, typename LD, typename PR>
bool ALevelsManager<GT, LI, LD, PR>::InMemory(const std::string& lang, int index) const {
    const auto packs = _levels.find(lang);
    if (packs == _levels.end()) return false;
    const auto it = packs->second.find(index / PackSize + 1);
    return it != packs->second.end() && index % PackSize < static_cast<int>(it->second.size());
}

template <typename GT, typename LI, typename LD, typename PR>
typename ALevelsManager<GT, LI, LD, PR>::Lookup
ALevelsManager<GT, LI, LD, PR>::LookupToStart(const std::string& lang, int index) {
    Lookup found = Find(lang, index);
    if (!found.unplayable && found.result.State == State::NotFound && InMemory(lang, std::max(index, 0)))
        found = Find(lang, index);
    return found;
}

template <typename GT, typename LI, typename LD, typename PR>
bool ALevelsManager<GT, LI, LD, PR>::ShowDialogFor(const Result& result, const std::string& lang, int index,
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

template <typename GT, typename LI, typename LD, typename PR>
void ALevelsManager<GT, LI, LD, PR>::StartLevel() {
    const std::string lang = GetContentLanguage();
    const auto result = CurrentPlayable(lang);
    const int index = GetCurrentLangLevelIndex();
    if (ShowDialogFor(result, lang, index, false)) return;
    const bool ownState = StoreCurrentLevelId(result.LevelInfo->Key());
    StartLevelInternal(*result.LevelInfo, ownState ? GetLevelDataByIndex(index) : std::nullopt);
    DownloadFutureLevels(index);
    DeleteOldLevel(index);
}

template <typename GT, typename LI, typename LD, typename PR>
void ALevelsManager<GT, LI, LD, PR>::StartTutor() {
    const std::string lang = GetContentLanguage();
    const auto result = CurrentPlayable(lang);
    const int index = GetCurrentLangLevelIndex();
    // Without a record there is nothing to teach with yet: the same dialogs as StartLevel.
    if (ShowDialogFor(result, lang, index, true)) return;
    const bool ownState = StoreCurrentLevelId(result.LevelInfo->Key());
    StartTutorInternal(*result.LevelInfo, ownState ? GetLevelDataByIndex(index) : std::nullopt);
}

} // namespace VxCore::GameplayStrategy::Levels
