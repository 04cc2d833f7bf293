#pragma once
#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Signal.h"
#include "services/Ads/AdFormat.h"
#include "services/Ads/AdInfo.h"
#include "services/Ads/FillPattern.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Settings;
}

namespace Services::Ads {

class AdOverlay;
class AdBanner;

// Stand-in for the ad-mediation service: loads fill or not by a pattern per format after a latency,
// fail with NoNetwork while offline, and a shown advert is a real full-screen overlay above the
// scene (AdOverlay) or a banner strip (AdBanner). Every callback is raised on the frame loop, on a
// frame after the call that caused it.
class MediationService final : public Engine::Object {
public:
    struct Options {
        std::array<FillPattern, 3> fill{};
        double latencySeconds = 0.5;
        bool displayFails = false;
        double advertSeconds = 5;
        double revenue = 0.01;
        // A banner that failed to load tries again after this long, as the service refreshes it.
        double bannerRetrySeconds = 30;
        static Options FromSettings(const Engine::Settings& settings);
    };

    // The callbacks of one format.
    struct Callbacks {
        Engine::Event<std::string, AdInfo> Loaded;
        Engine::Event<std::string, ErrorInfo> LoadFailed;
        Engine::Event<std::string, AdInfo> Displayed;
        Engine::Event<std::string, ErrorInfo, AdInfo> DisplayFailed;
        Engine::Event<std::string, AdInfo> Clicked;
        Engine::Event<std::string, AdInfo> Hidden;
        Engine::Event<std::string, AdInfo> ReceivedReward;
        // The record may be missing (a fault of the service the adapter must cope with).
        Engine::Event<std::string, const AdInfo*> RevenuePaid;
        Engine::Event<std::string, std::string, AdInfo> ReviewCreativeIdGenerated;
    };

    enum class BannerPlace { TopCenter, BottomCenter };

    MediationService();
    explicit MediationService(Options options);
    ~MediationService() override;
    MediationService(const MediationService&) = delete;
    MediationService& operator=(const MediationService&) = delete;

    Callbacks& For(AdFormat format) { return _callbacks[Index(format)]; }
    Engine::Signal Initialized;

    // Start-up.
    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    void SetUserId(std::string id) { _userId = std::move(id); }
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    void SetVerboseLogging(bool value) { _verbose = value; }
    void SetHasUserConsent(bool value) { _userConsent = value; }
    void SetDoNotSell(bool value) { _doNotSell = value; }
    bool HasUserConsent() const { return _userConsent; }
    bool DoNotSell() const { return _doNotSell; }

    // Interstitials and rewarded videos; a load while one is pending for the format does nothing.
    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const;
    // An advert of the format is loaded and not shown yet (a banner: loaded).
    bool IsLoaded(AdFormat format) const { return _formats[Index(format)].ready; }
    void ShowAd(AdFormat format, const std::string& adUnitId);
    // Takes the advert on screen away without any callback (its caller gave up on it).
    void DismissFullscreenAd();

    // The banner: created once, then loaded (and reloaded after a failure) by the service.
    void CreateBanner(const std::string& adUnitId, BannerPlace place);
    void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // Steering (settings, the harness, tests).
    void SetFill(AdFormat format, FillPattern pattern) { _options.fill[Index(format)] = std::move(pattern); }
    void SetLatency(double seconds) { _options.latencySeconds = seconds; }
    void SetDisplayFails(bool fails) { _options.displayFails = fails; }
    void SetAdvertSeconds(double seconds) { _options.advertSeconds = seconds; }
    // What "connected" means for loads; online when unset.
    void SetConnectivity(std::function<bool()> isOnline) { _isOnline = std::move(isOnline); }
    const Options& CurrentOptions() const { return _options; }

    // What is on screen.
    std::optional<AdFormat> OverlayFormat() const;
    double Countdown() const;
    bool BannerShown() const;
    AdOverlay* Overlay() const;

private:
    struct FormatState {
        bool loading = false;
        bool ready = false;
        int serial = 0;
    };
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }
    // Runs fn on a later frame unless the service is gone by then.
    void Later(double seconds, std::function<void()> fn);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId) const;
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void CloseOverlay(bool skipped);
    void LoadBanner();
    void UpdateBannerView();
    void OnInput();

    Options _options;
    std::array<Callbacks, 3> _callbacks;
    std::array<FormatState, 3> _formats;
    std::function<bool()> _isOnline;
    std::string _sdkKey, _userId;
    bool _initialized = false, _initializing = false, _verbose = false, _userConsent = false,
         _doNotSell = false;
    int _impressions = 0;

    Engine::Ref<AdOverlay> _overlay;
    std::string _overlayUnit;
    bool _rewardEarned = false;

    std::string _bannerUnit;
    BannerPlace _bannerPlace = BannerPlace::BottomCenter;
    bool _bannerCreated = false, _bannerWanted = false;
    Engine::Ref<AdBanner> _banner;

    Engine::Runtime::HookId _inputHook = 0;
};

} // namespace Services::Ads
