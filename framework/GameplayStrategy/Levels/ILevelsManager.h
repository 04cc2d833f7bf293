#pragma once
#include <string>
#include <vector>

namespace VxCore::GameplayStrategy::Levels {

// Which level comes next for the player, per content language, and starting it.
class ILevelsManager {
public:
    virtual ~ILevelsManager() = default;
    virtual void Init() = 0;
    virtual void StartTutor() = 0;
    virtual void StartLevel() = 0;
    virtual void IncreaseLevel() = 0;
    virtual int GetCurrentLangLevelIndex() = 0;
    virtual void SetCurrentLangLevelIndex(int index) = 0;
    virtual std::vector<std::string> GetAvailableContentLanguages() = 0;
    virtual std::string GetContentLanguage() = 0;
    virtual void SetContentLanguage(const std::string& lang) = 0;
};

} // namespace VxCore::GameplayStrategy::Levels
