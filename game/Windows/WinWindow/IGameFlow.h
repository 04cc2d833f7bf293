#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace VxCore::Gifts {
class GiftManager;
}

namespace Quadrix {

// What the win window and the tutorial ask of the application: the levels manager, the main
// window and the gift manager. The application installs the one bound to
// its managers (QuadrixGameFlow, the default); tests install their own.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;

    // The levels manager (ILevelsManager).
    virtual std::int32_t GetCurrentLangLevelIndex() = 0;
    virtual void StartLevel() = 0;
    virtual void StartTutor() = 0;
    // WindowManager.Show<MainWindow>(closeOthers) then MainWindow.Init(); openCallback after it opened.
    virtual void ShowMainWindow(std::function<void()> openCallback) = 0;
    // MainManager.GiftManager; none when the application has none.
    virtual VxCore::Gifts::GiftManager* GiftManager() = 0;

    // The one in use, and installing another (null: the application's).
    static IGameFlow& Current();
    static void SetCurrent(std::shared_ptr<IGameFlow> flow);
};

} // namespace Quadrix
