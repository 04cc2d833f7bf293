#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/WithParts.h"
#include "framework/Windows/BaseDialog.h"

namespace Engine {
class Button;
}

namespace VxCore::Windows {

struct DamagedDataDialogParts {
    Engine::Ref<Engine::Button> closeButton;
};

// Tells the player that the saved progress was damaged and only what could be read was kept.
class DamagedDataDialog final : public Engine::WithParts<BaseDialog, DamagedDataDialogParts> {
public:
    DamagedDataDialog() = default;
    DamagedDataDialog(const DamagedDataDialog& other) : WithParts(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<DamagedDataDialog>(*this);
    }

    void SetCloseButton(Engine::Button& button);
    void BackButtonActionHandler() override;

protected:
    void Awake() override;
};

} // namespace VxCore::Windows
