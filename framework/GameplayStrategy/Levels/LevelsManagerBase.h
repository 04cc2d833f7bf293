#pragma once
#include "engine/Core/Ref.h"
#include "framework/DataManager/ADataManager.h"
#include "framework/GameplayStrategy/Levels/ILevelsDialogs.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/GameplayStrategy/Levels/LevelsRemoteValues.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VxCore::GameplayStrategy::Levels {

// The part of the levels manager that doesn't depend on the record types: the
// per-language level index, the content language and when to open the two dialogs.
class LevelsManagerBase : public ILevelsManager {
public:
    // dialogs: the loading and end-of-levels dialogs; none shows without them (logged).
    LevelsManagerBase(Engine::Ref<VxCore::ADataManager> content, std::shared_ptr<ILevelsDialogs> dialogs);

    void IncreaseLevel() override;
    int GetCurrentLangLevelIndex() override;
    void SetCurrentLangLevelIndex(int index) override;
    std::vector<std::string> GetAvailableContentLanguages() override;
    std::string GetContentLanguage() override;
    void SetContentLanguage(const std::string& lang) override;

    void SetRemoteValues(LevelsRemoteValues values) { _remote = std::move(values); }
    const LevelsRemoteValues& RemoteValues() const { return _remote; }
    VxCore::ADataManager* Content() const { return _content.Get(); }

protected:
    void ShowLoadingDialog();
    // The loading dialog for a level whose pack is on its way. When the pack arrives while
    // the dialog is still open (LevelsArrived), the dialog closes and the level, or the
    // tutorial, starts by itself: players expect a loading dialog to finish on its own.
    void AwaitLevel(const std::string& lang, int index, bool tutor);
    // Levels first .. first + count - 1 of `lang` have been stored.
    void LevelsArrived(const std::string& lang, int first, int count);
    void ShowEndOfLevelsDialog();
    // Stores the key of the level being started; true when the saved state was saved on that
    // level. Another level's saved state is dropped.
    static bool StoreCurrentLevelId(const std::string& key);
    static std::string CurrentLevelProgress();
    // Expires with the manager, so waits started by Init can tell it is gone.
    std::weak_ptr<void> Life() const { return _life; }

private:
    struct AwaitedLevel {
        std::string lang;
        int index = 0;
        bool tutor = false;
    };

    // False, logged, when no dialogs are bound.
    bool HasDialogs() const;

    Engine::Ref<VxCore::ADataManager> _content;
    std::shared_ptr<ILevelsDialogs> _dialogs;
    std::optional<AwaitedLevel> _awaited;
    LevelsRemoteValues _remote = LevelsRemoteValues::FromRemoteConfig();
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

} // namespace VxCore::GameplayStrategy::Levels
