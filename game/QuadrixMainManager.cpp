/*
 * Ties the framework's main manager to this game: its levels manager, its remote defaults and the
 * NoAds flag set ahead of the base start-up.
 */
#include "game/QuadrixMainManager.h"

#include "framework/AppData/AppData.h"
#include "framework/DataManager/ADataManager.h"
#include "framework/Windows/LevelsDialogs.h"
#include "game/Levels/QuadrixLevelsManager.h"
#include "game/QuadrixLevelWindows.h"
#include "game/RemoteConfig/RemoteConfigDefaults.h"

namespace Quadrix {

// Defined here, as the destructor is, because the header only forward-declares
// QuadrixLevelsManager and unique_ptr needs the full type to delete it.
QuadrixMainManager::QuadrixMainManager() = default;

// A copy gets its own levels manager, bound to the copy's data manager once it is live.
QuadrixMainManager::QuadrixMainManager(const QuadrixMainManager& other) : VxCore::MainManager(other) {}

QuadrixMainManager::~QuadrixMainManager() = default;

VxCore::GameplayStrategy::Levels::ILevelsManager& QuadrixMainManager::LevelsManager() {
    // Built on the first call and reused afterwards, so DataManager has to be set before anyone
    // asks for the levels.
    if (!_levelsManager)
        _levelsManager =
            std::make_unique<QuadrixLevelsManager>(DataManager, std::make_shared<QuadrixLevelWindows>(),
                                                   std::make_shared<VxCore::Windows::LevelsDialogs>());
    return *_levelsManager;
}

void QuadrixMainManager::Init() {
    VxCore::AppData::NoAds = true;
    VxCore::MainManager::Init();
}

std::map<std::string, std::variant<int, std::string>> QuadrixMainManager::RemoteDefaults() const {
    return RemoteConfigDefaults::ValuesByName();
}

} // namespace Quadrix
