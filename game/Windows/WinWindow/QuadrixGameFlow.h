#pragma once
#include "game/Windows/WinWindow/IGameFlow.h"

namespace Quadrix {

// The game flow bound to the application: the levels and gift managers the main manager handed
// to the windows (WindowServices) and the window manager's main window.
class QuadrixGameFlow final : public IGameFlow {
public:
    std::int32_t GetCurrentLangLevelIndex() override;
    void StartLevel() override;
    void StartTutor() override;
    void ShowMainWindow(std::function<void()> openCallback) override;
    VxCore::Gifts::GiftManager* GiftManager() override;
};

} // namespace Quadrix
