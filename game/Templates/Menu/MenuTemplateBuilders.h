/*
 * Declares the functions that make the menu's windows and dialogs. Each returns a new root through
 * a unique_ptr, so the caller owns the whole tree. GameObject is only forward-declared here, and
 * code that lets such a pointer destroy its object must include the full class.
 */
#pragma once
#include <memory>

namespace Engine {
class GameObject;
}

// The builders behind RegisterMenuTemplates, one per window.
namespace Quadrix::MenuTemplates {

std::unique_ptr<Engine::GameObject> BuildSplashWindow();
std::unique_ptr<Engine::GameObject> BuildMainWindow();
std::unique_ptr<Engine::GameObject> BuildSettingsWindow();
std::unique_ptr<Engine::GameObject> BuildLanguagesWindow();
std::unique_ptr<Engine::GameObject> BuildDeleteDataDialog();
std::unique_ptr<Engine::GameObject> BuildDeleteDataConfirmationDialog();
std::unique_ptr<Engine::GameObject> BuildEndOfLevelsDialog();
std::unique_ptr<Engine::GameObject> BuildLoadingDialog();
std::unique_ptr<Engine::GameObject> BuildDamagedDataDialog();
std::unique_ptr<Engine::GameObject> BuildConsentDialog();
std::unique_ptr<Engine::GameObject> BuildDebugPanelWindow();
std::unique_ptr<Engine::GameObject> BuildSaveFailureNotice();
std::unique_ptr<Engine::GameObject> BuildDevBanner();

} // namespace Quadrix::MenuTemplates
