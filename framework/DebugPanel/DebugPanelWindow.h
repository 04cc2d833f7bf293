#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

#include <vector>

namespace Engine {
class Button;
}
namespace VxCore::UI {
class Switcher;
}

namespace VxCore::DebugPanel {

struct DebugPanelRow {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<UI::Switcher> switcher; // toggles only
};

struct DebugPanelWindowParts {
    std::vector<DebugPanelRow> rows;
    Engine::Ref<Engine::Button> closeButton;
};

// The debug console's window: one row per registered option, in the console's order; a toggle's
// row flips it and shows its state, a button's row runs it.
class DebugPanelWindow final : public Engine::WithParts<Windows::BaseDialog, DebugPanelWindowParts> {
public:
    using Row = DebugPanelRow;

    DebugPanelWindow() = default;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DebugPanelWindow>(*this);
    }

    void BindRows(std::vector<Row> rows, Engine::Button& closeButton);
    void OpenInternal(Windows::WindowCallback openCallback) override;
    void BackButtonActionHandler() override;

protected:
    void Awake() override;

private:
    void Refresh();
};

} // namespace VxCore::DebugPanel
