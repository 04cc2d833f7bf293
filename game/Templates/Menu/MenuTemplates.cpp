/*
 * Pairs the resource names of the menu's windows, dialogs and notices with the functions that
 * build them. RegisterMenuTemplates hands over the builders themselves, not finished objects, so
 * each name here must match the one a window is requested by.
 */
#include "game/Templates/Menu/MenuTemplates.h"

#include "engine/Scene/Resources.h"
#include "framework/UI/DevObject.h"
#include "game/Templates/Menu/MenuTemplateBuilders.h"

namespace Quadrix {

void RegisterMenuTemplates() {
    using namespace MenuTemplates;
    Engine::Resources::Register("SplashWindow", BuildSplashWindow);
    Engine::Resources::Register("MainWindow", BuildMainWindow);
    Engine::Resources::Register("SettingsWindow", BuildSettingsWindow);
    Engine::Resources::Register("LanguagesWindow", BuildLanguagesWindow);
    Engine::Resources::Register("DeleteDataDialog", BuildDeleteDataDialog);
    Engine::Resources::Register("DeleteDataConfirmationDialog", BuildDeleteDataConfirmationDialog);
    Engine::Resources::Register("EndOfLevelsDialog", BuildEndOfLevelsDialog);
    Engine::Resources::Register("LoadingDialog", BuildLoadingDialog);
    Engine::Resources::Register("DamagedDataDialog", BuildDamagedDataDialog);
    Engine::Resources::Register("ConsentDialog", BuildConsentDialog);
    // Development builds only, as the debug console it lists.
    if (VxCore::UI::DevObject::DevelopmentBuild())
        Engine::Resources::Register("DebugPanelWindow", BuildDebugPanelWindow);
    // The brace-less check above covers just the debug panel's registration. This line and the
    // next run in every build, so keep new unconditional entries clear of that single statement.
    Engine::Resources::Register("SaveFailureNotice", BuildSaveFailureNotice);
    Engine::Resources::Register("DevBanner", BuildDevBanner);
}

} // namespace Quadrix
