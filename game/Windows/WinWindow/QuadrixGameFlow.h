#pragma once
#include "game/Windows/WinWindow/IGameFlow.h"

namespace Quadrix {

// The game flow bound to the application: the main manager's levels and gift managers, the
// window manager's main window and the interface texts.
class QuadrixGameFlow final : public IGameFlow {
public:
    std::string GetTranslation(const std::string& key) override;
    std::int32_t GetCurrentLangLevelIndex() override;
    void StartLevel() override;
    void StartTutor() override;
    void ShowMainWindow(std::function<void()> openCallback) override;
    VxCore::Gifts::GiftManager* GiftManager() override;
};

} // namespace Quadrix
