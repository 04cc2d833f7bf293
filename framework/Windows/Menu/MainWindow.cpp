/*
 * Fills the main menu and starts the game from it. Awake sets the product name and wires the
 * buttons once, then calls Init for the parts that change: the level number and the gift progress.
 * Activate and LevelsDialogs call Init again to refresh them. Play hands over to the levels
 * manager.
 */
#include "framework/Windows/Menu/MainWindow.h"

#include "engine/Device/DeviceServices.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/CloneContext.h"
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

MainWindow::MainWindow(const MainWindow& other)
    : BaseWindow(other), _settingsButton(other._settingsButton), _playButton(other._playButton),
      _appName(other._appName), _level(other._level), _giftProgressView(other._giftProgressView) {}

void MainWindow::RemapReferences(Engine::CloneContext& ctx) {
    ctx.Remap(_settingsButton);
    ctx.Remap(_playButton);
    ctx.Remap(_appName);
    ctx.Remap(_level);
    ctx.Remap(_giftProgressView);
}

void MainWindow::BindParts(const Parts& parts) {
    _settingsButton = parts.settingsButton;
    _playButton = parts.playButton;
    _appName = parts.appName;
    _level = parts.level;
    _giftProgressView = parts.giftProgressView;
}

void MainWindow::Awake() {
    std::string name = Engine::DeviceServices::Current().device->ProductName();
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a signed char can give. The change goes byte by byte, so it does not handle
    // letters of several bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (_appName) _appName->SetText(name);
    if (_settingsButton) _settingsButton->OnClick.Add([] { WindowManager::Show<SettingsWindow>(false); });
    if (_playButton) _playButton->OnClick.Add([this] { Play(); });
    // Listeners are added above and not in Init, which runs repeatedly and would add them again
    // each time.
    Init();
}

void MainWindow::Init() {
    const auto& services = WindowServices::Current();
    // Without a levels manager the gift progress is left as it is too.
    if (!services.levelsManager) return;
    // The index counts from 0 and the label from 1, so index 0 shows level 1.
    const int number = services.levelsManager->GetCurrentLangLevelIndex() + 1;
    if (_level)
        _level->SetText(
            Localization::Texts::Format(Localization::Texts::Translate("level"), {std::to_string(number)}));
    if (_giftProgressView && services.giftManager) _giftProgressView->SetProgress(*services.giftManager);
}

void MainWindow::Play() {
    auto* levels = WindowServices::Current().levelsManager;
    if (!levels) return;
    // Until the tutorial is finished, Play leads to it and not to a level.
    if (AppData::TutorFinished())
        levels->StartLevel();
    else
        levels->StartTutor();
}

} // namespace VxCore::Windows
