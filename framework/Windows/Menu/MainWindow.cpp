#include "framework/Windows/Menu/MainWindow.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Text.h"
#include "framework/AppData/AppData.h"
#include "framework/GameplayStrategy/Levels/ILevelsManager.h"
#include "framework/Gifts/GiftManager.h"
#include "framework/Gifts/GiftProgressView.h"
#include "framework/Localization/Texts.h"
#include "framework/Windows/Menu/SettingsWindow.h"
#include "framework/Windows/WindowManager.h"
#include "framework/Windows/WindowServices.h"

#include <algorithm>
#include <cctype>

namespace VxCore::Windows {

MainWindow::MainWindow(const MainWindow& other) : WithParts(other) {}

void MainWindow::Awake() {
    std::string name = Engine::DeviceServices::Current().device->ProductName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (_parts.appName) _parts.appName->SetText(name);
    if (_parts.settingsButton)
        _parts.settingsButton->OnClick.Add([] { WindowManager::Show<SettingsWindow>(false); });
    if (_parts.playButton) _parts.playButton->OnClick.Add([this] { Play(); });
    Init();
}

void MainWindow::Init() {
    const auto& services = WindowServices::Current();
    if (!services.levelsManager) return;
    const int number = services.levelsManager->GetCurrentLangLevelIndex() + 1;
    if (_parts.level)
        _parts.level->SetText(
            Localization::Texts::Format(Localization::Texts::Translate("level"), {std::to_string(number)}));
    if (_parts.giftProgressView && services.giftManager) _parts.giftProgressView->SetProgress(*services.giftManager);
}

void MainWindow::Play() {
    auto* levels = WindowServices::Current().levelsManager;
    if (!levels) return;
    if (AppData::TutorFinished())
        levels->StartLevel();
    else
        levels->StartTutor();
}

} // namespace VxCore::Windows
