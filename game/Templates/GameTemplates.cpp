/*
 * Registers the game's templates by name, so that its screens and its application object can be
 * created from them. The four groups of screen templates register themselves through their own
 * functions, and the application object is put together here.
 */
#include "game/Templates/GameTemplates.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Resources.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Tools/ConnectionChecker.h"
#include "game/Data/QuadrixDataManager.h"
#include "game/QuadrixAppConfig.h"
#include "game/QuadrixMainManager.h"
#include "game/Templates/GameWindow/GameWindowTemplates.h"
#include "game/Templates/Menu/MenuTemplates.h"
#include "game/Templates/Tutorial/TutorialTemplates.h"
#include "game/Templates/WinWindow/WinWindowTemplates.h"
#include "game/Windows/QuadrixGameWindow/QuadrixAnalyticsManager.h"

namespace Quadrix {
namespace {

// The application object with the managers it holds, all on one object.
std::unique_ptr<Engine::GameObject> BuildProjectMainManager() {
    auto root = Engine::GameObject::Make("ProjectMainManager");
    // The returned references are kept because the manager, added last, is linked to these
    // components below.
    auto& data = root->AddComponent<QuadrixDataManager>();
    auto& analytics = root->AddComponent<QuadrixAnalyticsManager>();
    auto& gifts = root->AddComponent<VxCore::Gifts::GiftManager>();
    root->AddComponent<VxCore::Tools::ConnectionChecker>();
    auto& manager = root->AddComponent<QuadrixMainManager>();
    // Linked before the object is handed out, since the levels manager is later built from
    // DataManager.
    manager.DataManager = &data;
    manager.AnalyticsManager = &analytics;
    manager.GiftManager = &gifts;
    manager._appConfig = std::make_shared<QuadrixAppConfig>();
    return root;
}

} // namespace

void RegisterGameTemplates() {
    RegisterMenuTemplates();
    RegisterGameWindowTemplates();
    RegisterWinWindowTemplates();
    RegisterTutorialTemplates();
    // Passes the builder itself and not a finished object, so this line does not call it.
    Engine::Resources::Register("ProjectMainManager", BuildProjectMainManager);
}

} // namespace Quadrix
