/*
 * Answers the game flow's requests through the managers registered in WindowServices and through
 * the window manager. They are looked up at each call, and a missing levels manager is logged and
 * turns the request into a no-op or an index of 0.
 */
#include "game/Windows/WinWindow/QuadrixGameFlow.h"

#include "engine/Core/Log.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Windows/Menu/MainWindow.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

namespace Quadrix {
namespace {

VxCore::GameplayStrategy::Levels::ILevelsManager* Levels() {
    if (auto* levels = VxCore::Windows::WindowServices::Current().levelsManager) return levels;
    Engine::Log::Error("game flow: no main manager for the levels manager");
    return nullptr;
}

} // namespace

std::int32_t QuadrixGameFlow::GetCurrentLangLevelIndex() {
    auto* levels = Levels();
    // The fallback 0 fails the win window's > 1 test, so the tutorial is not marked finished when
    // there is no manager.
    return levels ? levels->GetCurrentLangLevelIndex() : 0;
}

void QuadrixGameFlow::StartLevel() {
    if (auto* levels = Levels()) levels->StartLevel();
}

void QuadrixGameFlow::StartTutor() {
    if (auto* levels = Levels()) levels->StartTutor();
}

void QuadrixGameFlow::ShowMainWindow(std::function<void()> openCallback) {
    if (auto* window =
            VxCore::Windows::WindowManager::Show<VxCore::Windows::MainWindow>(true, std::move(openCallback)))
        window->Init();
}

VxCore::Gifts::GiftManager* QuadrixGameFlow::GiftManager() {
    return VxCore::Windows::WindowServices::Current().giftManager.Get();
}

} // namespace Quadrix
