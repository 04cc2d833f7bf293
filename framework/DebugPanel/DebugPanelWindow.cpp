#include "framework/DebugPanel/DebugPanelWindow.h"

#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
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

void DebugPanelWindow::RemapReferences(Engine::CloneContext& ctx) {
    BaseDialog::RemapReferences(ctx);
    for (auto& row : _rows) {
        ctx.Remap(row.button);
        ctx.Remap(row.switcher);
    }
    ctx.Remap(_closeButton);
}

void DebugPanelWindow::BindRows(std::vector<Row> rows, Engine::Button& closeButton) {
    _rows = std::move(rows);
    _closeButton = &closeButton;
}

void DebugPanelWindow::Awake() {
    if (_closeButton) _closeButton->OnClick.Add([this] { BackButtonActionHandler(); });
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        if (!_rows[i].button) continue;
        _rows[i].button->OnClick.Add([this, i] {
            const auto* options = ConsoleOptions();
            if (!options || i >= options->size()) return;
            const auto& option = (*options)[i];
            if (option.IsToggle())
                option.set(!option.get());
            else if (option.press)
                option.press();
            Refresh();
        });
    }
}

void DebugPanelWindow::OpenInternal(Windows::WindowCallback openCallback) {
    Refresh();
    BaseDialog::OpenInternal(std::move(openCallback));
}

void DebugPanelWindow::Refresh() {
    const auto* options = ConsoleOptions();
    if (!options) return;
    for (std::size_t i = 0; i < _rows.size() && i < options->size(); ++i)
        if (_rows[i].switcher && (*options)[i].IsToggle()) _rows[i].switcher->SetState((*options)[i].get());
}

void DebugPanelWindow::BackButtonActionHandler() { Windows::WindowManager::CloseMe(this, {}, false); }

} // namespace VxCore::DebugPanel
