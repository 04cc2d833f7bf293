#pragma once
#include "engine/Core/Ref.h"
#include "framework/GameplayStrategy/Levels/ILevelsDialogs.h"
#include "framework/Windows/BaseWindow.h"

namespace VxCore::Windows {

// The levels manager's dialogs as the window manager shows them. Either may open over no window
// at all (the tutorial asked for at start): closing it then leaves the main window.
class LevelsDialogs final : public GameplayStrategy::Levels::ILevelsDialogs {
public:
    bool ShowLoadingDialog() override;
    bool CloseLoadingDialog() override;
    void ShowEndOfLevelsDialog() override;

private:
    Engine::Ref<BaseWindow> _loadingDialog;
};

} // namespace VxCore::Windows
