#pragma once
#include "engine/Core/Signal.h"
#include "engine/DI/IInjectable.h"
#include "services/DebugConsole/DebugOption.h"

#include <string>
#include <vector>

namespace Ostrel::Core::Platform::Interfaces {
class IAds;
class IAnalytics;
} // namespace Ostrel::Core::Platform::Interfaces

namespace VxCore::DebugPanel {

// The game's page of the debug console: switches and buttons that exercise the advertising and
// analytics services by hand.
class DebugPanelOptions final : public Engine::DI::IInjectable {
public:
    Ostrel::Core::Platform::Interfaces::IAds* Ads = nullptr;
    Ostrel::Core::Platform::Interfaces::IAnalytics* Analytics = nullptr;

    void Inject(Engine::DI::Injector& injector) override;

    // Raised with the property's name when a toggle changes.
    Engine::Event<std::string> PropertyChanged;
    void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(propertyName); }

    bool IsSkipRewardedVideo() const;
    void SetIsSkipRewardedVideo(bool value);
    bool IsSkipInterstitial() const;
    void SetIsSkipInterstitial(bool value);
    void ShowRewardedVideo();
    void DisplayBanner();
    void HideBanner();
    void ShowInterstitial();
    void ClearInterstitialTimer();
    void TestEvent();

    // The options in declaration order, as the console lists them.
    std::vector<Services::DebugConsole::DebugOption> Describe();
};

} // namespace VxCore::DebugPanel
