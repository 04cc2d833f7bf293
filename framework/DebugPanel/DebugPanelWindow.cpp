/*
 * Connects the window's rows to the debug console's options by position: row 0 drives option 0,
 * and so on. Clicks are wired once in Awake, while the options are looked up again on each click
 * and refresh, so the window holds no pointer to them in between.
 */
#include "framework/DebugPanel/DebugPanelWindow.h"

#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/Button.h"
#include "framework/UI/Switcher.h"
#include "framework/Windows/WindowManager.h"
#include "services/DebugConsole/DebugConsole.h"

namespace VxCore::DebugPanel {
namespace {

const std::vector<Services::DebugConsole::DebugOption>* ConsoleOptions() {
    auto* container = Engine::DI::ProjectContext::Get();
    auto* console = container ? container->TryResolve<Services::DebugConsole::DebugConsole>() : nullptr;
    return console ? &console->Options() : nullptr;
}

} // namespace

// Must run before Awake, which attaches the click handlers to the parts present at that time.
void DebugPanelWindow::BindRows(std::vector<Row> rows, Engine::Button& closeButton) {
    _parts.rows = std::move(rows);
    _parts.closeButton = &closeButton;
}

void DebugPanelWindow::Awake() {
    if (_parts.closeButton) _parts.closeButton->OnClick.Add([this] { BackButtonActionHandler(); });
    for (std::size_t i = 0; i < _parts.rows.size(); ++i) {
        if (!_parts.rows[i].button) continue;
        _parts.rows[i].button->OnClick.Add([this, i] {
            const auto* options = ConsoleOptions();
            // With 10 rows and 8 options, clicks on rows 8 and 9 end here.
            if (!options || i >= options->size()) return;
            const auto& option = (*options)[i];
            if (option.IsToggle())
                option.set(!option.get());
            else if (option.press)
                option.press();
            // All switches are read again, as one option's action may change another's state.
            Refresh();
        });
    }
}

void DebugPanelWindow::OpenInternal(Windows::WindowCallback openCallback) {
    // Switches are set before the base class opens the dialog, so it doesn't open with old states.
    Refresh();
    BaseDialog::OpenInternal(std::move(openCallback));
}

void DebugPanelWindow::Refresh() {
    const auto* options = ConsoleOptions();
    if (!options) return;
    for (std::size_t i = 0; i < _parts.rows.size() && i < options->size(); ++i)
        if (_parts.rows[i].switcher && (*options)[i].IsToggle())
            _parts.rows[i].switcher->SetState((*options)[i].get());
}

void DebugPanelWindow::BackButtonActionHandler() { Windows::WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::DebugPanel
