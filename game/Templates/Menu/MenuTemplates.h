#pragma once

namespace Quadrix {

// Registers the templates of the menu windows: "SplashWindow", "MainWindow", "SettingsWindow",
// "LanguagesWindow", "DeleteDataDialog", "DeleteDataConfirmationDialog", "EndOfLevelsDialog",
// "LoadingDialog", "DamagedDataDialog", and the "SaveFailureNotice" that sits above the windows. Object names
// follow the windows' fields (_playButton, _settingsButton, _closeButton, ...).
void RegisterMenuTemplates();

} // namespace Quadrix
