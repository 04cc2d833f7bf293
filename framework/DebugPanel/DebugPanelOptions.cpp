/*
 * Builds the debug console's entries for ads and analytics and carries out their actions. Inject
 * looks up the two services, Describe wraps this object's methods in callbacks, and using an entry
 * later runs one of them. Either service may be missing, so the methods test the pointer first:
 * toggles then read false and buttons do nothing.
 */
#include "framework/DebugPanel/DebugPanelOptions.h"

#include "core/Platform/Interfaces/IAds.h"
#include "core/Platform/Interfaces/IAnalytics.h"
#include "engine/DI/Injector.h"

namespace VxCore::DebugPanel {

using Ostrel::Core::Platform::Interfaces::IAds;

void DebugPanelOptions::Inject(Engine::DI::Injector& injector) {
    Ads = injector.TryGet<IAds>();
    Analytics = injector.TryGet<Ostrel::Core::Platform::Interfaces::IAnalytics>();
}

bool DebugPanelOptions::IsSkipRewardedVideo() const { return Ads && Ads->IsSkipRewardedVideo(); }

// Without an ad service this returns before the event, so listeners don't hear of a change that
// didn't happen.
void DebugPanelOptions::SetIsSkipRewardedVideo(bool value) {
    if (!Ads) return;
    Ads->SetIsSkipRewardedVideo(value);
    OnPropertyChanged("IsSkipRewardedVideo");
}

bool DebugPanelOptions::IsSkipInterstitial() const { return Ads && Ads->IsSkipInterstitial(); }

void DebugPanelOptions::SetIsSkipInterstitial(bool value) {
    if (!Ads) return;
    Ads->SetIsSkipInterstitial(value);
    OnPropertyChanged("IsSkipInterstitial");
}

// Every callback, the placement and the cooldown id empty: the ad service must cope with that.
void DebugPanelOptions::ShowRewardedVideo() {
    if (Ads) Ads->TryShowRewardedVideo({}, {}, {}, {}, {}, {});
}

void DebugPanelOptions::DisplayBanner() {
    if (Ads) Ads->DisplayBanner();
}

void DebugPanelOptions::HideBanner() {
    if (Ads) Ads->HideBanner();
}

void DebugPanelOptions::ShowInterstitial() {
    if (Ads) Ads->ShowInterstitial({}, {}, {}, {});
}

void DebugPanelOptions::ClearInterstitialTimer() {
    if (Ads) Ads->ClearCooldowns(IAds::AdType::Inter);
}

void DebugPanelOptions::TestEvent() {
    if (Analytics)
        Analytics->CustomEvent("test_event", {}, Ostrel::Core::Platform::Analytics::AnalyticsType::All, true);
}

// The callbacks hold a raw this, so the object must stay alive for as long as the returned options
// can be used.
std::vector<Services::DebugConsole::DebugOption> DebugPanelOptions::Describe() {
    using Option = Services::DebugConsole::DebugOption;
    // A toggle fills the getter and setter and leaves the press action empty; a button does the
    // reverse.
    auto toggle = [](const char* name, auto get, auto set) {
        return Option{"Ads", name, std::move(get), std::move(set), {}};
    };
    auto button = [](const char* category, const char* name, std::function<void()> press) {
        return Option{category, name, {}, {}, std::move(press)};
    };
    // DebugPanelWindow pairs rows with options by index, so an entry inserted in the middle shifts
    // the ones after it to other rows.
    return {toggle(
                "IsSkipRewardedVideo", [this] { return IsSkipRewardedVideo(); },
                [this](bool value) { SetIsSkipRewardedVideo(value); }),
            toggle(
                "IsSkipInterstitial", [this] { return IsSkipInterstitial(); },
                [this](bool value) { SetIsSkipInterstitial(value); }),
            button("Ads", "ShowRewardedVideo", [this] { ShowRewardedVideo(); }),
            button("Ads", "DisplayBanner", [this] { DisplayBanner(); }),
            button("Ads", "HideBanner", [this] { HideBanner(); }),
            button("Ads", "ShowInterstitial", [this] { ShowInterstitial(); }),
            button("Ads", "ClearInterstitialTimer", [this] { ClearInterstitialTimer(); }),
            button("Analytics", "TestEvent", [this] { TestEvent(); })};
}

} // namespace VxCore::DebugPanel
