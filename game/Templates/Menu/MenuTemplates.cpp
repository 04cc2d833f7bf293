#include "game/Templates/Menu/MenuTemplates.h"

#include "engine/Scene/Resources.h"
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
    Engine::Resources::Register("SaveFailureNotice", BuildSaveFailureNotice);
}

} // namespace Quadrix
