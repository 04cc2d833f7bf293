#include "framework/Windows/Menu/DeleteDataConfirmationDialog.h"

#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/Button.h"
#include "framework/Tools/AppRestarter.h"
#include "framework/Windows/WindowManager.h"

namespace VxCore::Windows {
void DeleteDataConfirmationDialog::SetButtons(Engine::Button& deleteButton, Engine::Button& cancelButton) {
    _parts.deleteButton = &deleteButton;
    _parts.cancelButton = &cancelButton;
}

void DeleteDataConfirmationDialog::Awake() {
    if (_parts.deleteButton) _parts.deleteButton->OnClick.Add([this] { DeleteAllData(); });
    if (_parts.cancelButton) _parts.cancelButton->OnClick.Add([this] { BackButtonActionHandler(); });
}

void DeleteDataConfirmationDialog::BackButtonActionHandler() { WindowManager::CloseMe(this, {}, false); }

void DeleteDataConfirmationDialog::DeleteAllData() {
    auto& store = Engine::Prefs::Current();
    store.DeleteAll();
    try {
        store.Flush();
    } catch (const Engine::PrefsError& error) {
        // The deletion stays pending and goes out with the next flush (at exit at the latest).
        Engine::Log::Error(std::string("Player data not deleted on disk yet: ") + error.what());
    }
    // In place, so the game starts over from the now empty player data.
    Tools::AppRestarter::RestartApp();
}

} // namespace VxCore::Windows
