#pragma once
#include "engine/Core/Ref.h"
#include "framework/Windows/BaseDialog.h"

#include <vector>

namespace Engine {
class Button;
}
namespace VxCore::UI {
class Switcher;
}

namespace VxCore::DebugPanel {

// The debug console's window: one row per registered option, in the console's order; a toggle's
// row flips it and shows its state, a button's row runs it.
class DebugPanelWindow final : public Windows::BaseDialog {
public:
    struct Row {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<UI::Switcher> switcher; // toggles only
    };

    DebugPanelWindow() = default;
    DebugPanelWindow(const DebugPanelWindow& other)
        : BaseDialog(other), _rows(other._rows), _closeButton(other._closeButton) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DebugPanelWindow>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void BindRows(std::vector<Row> rows, Engine::Button& closeButton);
    void OpenInternal(Windows::WindowCallback openCallback) override;
    void BackButtonActionHandler() override;

protected:
    void Awake() override;

private:
    void Refresh();

    std::vector<Row> _rows;
    Engine::Ref<Engine::Button> _closeButton;
};

} // namespace VxCore::DebugPanel
