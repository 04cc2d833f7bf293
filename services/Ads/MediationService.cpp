/*
 * Simulates an ad-mediation service with timers, settings and local views. A load waits out the
 * latency and then fails or marks its format ready; showing a full-screen advert uses that up and
 * puts an AdOverlay on screen, whose Completed and Closed callbacks lead to the reward and Hidden
 * events. Per-format state and callbacks sit in arrays indexed by the AdFormat value, so both must
 * keep pace with that enum. Loads are ignored until InitializeSdk has finished, which in turn
 * needs the SDK key first. The banner follows its own path, where a strip appears once it is both
 * wanted and loaded.
 */
#include "services/Ads/MediationService.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Input.h"
#include "services/Ads/AdViews.h"

namespace Services::Ads {
namespace {

// The format's own key wins over "ads_fill", which wins over true. With "ads_fill" false and
// "ads_fill_rewarded" set to "nofill,fill", rewarded loads alternate while the other formats,
// without keys of their own, never fill.
FillPattern FillSetting(const Engine::Settings& settings, AdFormat format) {
    const std::string key = "ads_fill_" + AdFormatName(format);
    const bool fallback = settings.Bool("ads_fill", true);
    if (!settings.Has(key)) return FillPattern(fallback);
    if (const auto text = settings.String(key); !text.empty()) {
        if (auto pattern = FillPattern::Parse(text)) return *pattern;
        Engine::Log::Warning("Setting " + key + " is not true, false or a fill,nofill pattern: " + text);
        return FillPattern(fallback);
    }
    // Reached when the key exists but reads as empty text; the value is then taken as a boolean.
    return FillPattern(settings.Bool(key, fallback));
}

const ErrorInfo NoFill{"NoFill", 204};
const ErrorInfo NoNetwork{"NoNetwork", -1009};
const ErrorInfo DisplayFailed{"AdDisplayFailed", -4205};
const ErrorInfo NotReady{"AdNotReady", -24};

} // namespace

MediationService::Options MediationService::Options::FromSettings(const Engine::Settings& settings) {
    Options options;
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
        options.fill[Index(format)] = FillSetting(settings, format);
    // Negative durations are raised to 0; a missing setting keeps the default from Options.
    options.latencySeconds = std::max(0.0, settings.Double("ads_load_latency", options.latencySeconds));
    options.displayFails = settings.Bool("ads_display_fails", false);
    options.advertSeconds = std::max(0.0, settings.Double("ads_advert_seconds", options.advertSeconds));
    options.revenue = settings.Double("ads_revenue", options.revenue);
    return options;
}

MediationService::MediationService() : MediationService(Options{}) {}

MediationService::MediationService(Options options) : _options(std::move(options)) {
    // Without a running engine there is no hook and _inputHook stays 0, which the destructor takes
    // as nothing to remove.
    if (Engine::Runtime::HasCurrent())
        _inputHook = Engine::Runtime::Current().AddHook(Engine::Stage::Input, [this] { OnInput(); });
}

MediationService::~MediationService() {
    if (_inputHook && Engine::Runtime::HasCurrent()) Engine::Runtime::Current().RemoveHook(_inputHook);
    if (_overlay) Engine::Destroy(_overlay->gameObject());
    if (_banner) Engine::Destroy(_banner->gameObject());
}

void MediationService::Later(double seconds, std::function<void()> fn) {
    Engine::Timer::After(*this, seconds, std::move(fn));
}

void MediationService::InitializeSdk() {
    // Both flags are tested, so a second call during the latency does not raise Initialized twice.
    // A call without a key sets neither, so it can be repeated once the key is set.
    if (_initialized || _initializing) return;
    if (_sdkKey.empty()) {
        Engine::Log::Error("Mediation service: no SDK key");
        return;
    }
    _initializing = true;
    Later(_options.latencySeconds, [this] {
        _initializing = false;
        // Set before Initialized is raised, so a handler can call LoadAd straight away.
        _initialized = true;
        if (_verbose) Engine::Log::Info("Mediation service initialised for user " + _userId);
        Initialized.Raise();
    });
}

AdInfo MediationService::MakeInfo(AdFormat format, const std::string& adUnitId) const {
    AdInfo info;
    info.NetworkName = "LocalStandIn";
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = AdFormatLabel(format);
    info.NetworkPlacement = "standin-" + AdFormatName(format);
    info.CreativeIdentifier = "creative-" + std::to_string(_impressions + 1);
    info.Revenue = _options.revenue;
    info.RevenuePrecision = "exact";
    info.WaterfallInfo = "{\"name\":\"standin\",\"networks\":[\"LocalStandIn\"]}";
    return info;
}

void MediationService::LoadAd(AdFormat format, const std::string& adUnitId) {
    auto& state = _formats[Index(format)];
    if (!_initialized || adUnitId.empty() || state.loading) return;
    state.loading = true;
    // A new load gives up an advert that was already waiting; the format is not ready again until
    // this load succeeds.
    state.ready = false;
    const int serial = ++state.serial;
    Later(_options.latencySeconds, [this, format, adUnitId, serial] {
        if (_formats[Index(format)].serial == serial) FinishLoad(format, adUnitId);
    });
}

void MediationService::FinishLoad(AdFormat format, const std::string& adUnitId) {
    auto& state = _formats[Index(format)];
    // Cleared before any event is raised, so a LoadFailed handler can start the next load at once.
    state.loading = false;
    auto& callbacks = For(format);
    // Tested before the fill pattern, so an offline load does not use up a step: with
    // "nofill,fill" the first online load still gets the no-fill.
    if (_isOnline && !_isOnline()) {
        callbacks.LoadFailed.Raise(adUnitId, NoNetwork);
    } else if (!_options.fill[Index(format)].Next()) {
        callbacks.LoadFailed.Raise(adUnitId, NoFill);
    } else {
        state.ready = true;
        callbacks.Loaded.Raise(adUnitId, MakeInfo(format, adUnitId));
        if (format == AdFormat::Banner) UpdateBannerView();
        return;
    }
    // A failed banner load repeats by itself after bannerRetrySeconds; for other formats the
    // caller has to load again.
    if (format == AdFormat::Banner && _bannerCreated)
        Later(_options.bannerRetrySeconds, [this] { LoadBanner(); });
}

bool MediationService::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    return !adUnitId.empty() && _formats[Index(format)].ready;
}

void MediationService::ShowAd(AdFormat format, const std::string& adUnitId) {
    auto& callbacks = For(format);
    const AdInfo info = MakeInfo(format, adUnitId);
    // An advert already on screen also counts as not ready. The loaded one is kept in that case,
    // because ready is cleared only below.
    if (!IsAdReady(format, adUnitId) || _overlay) {
        Later(0, [&callbacks, adUnitId, info] { callbacks.DisplayFailed.Raise(adUnitId, NotReady, info); });
        return;
    }
    // Used up even when the display then fails, so the caller must load again after either
    // outcome.
    _formats[Index(format)].ready = false;
    if (_options.displayFails) {
        Later(0,
              [&callbacks, adUnitId, info] { callbacks.DisplayFailed.Raise(adUnitId, DisplayFailed, info); });
        return;
    }
    ++_impressions;
    _overlayUnit = adUnitId;
    _rewardEarned = false;
    auto& overlay = AdOverlay::Create(format, _options.advertSeconds);
    _overlay = &overlay;
    overlay.Completed = [this, format, adUnitId, info] {
        // Completed fires for interstitials too, but only a rewarded advert earns something. The
        // reward is raised directly from the overlay's Update, before the player can close the
        // advert and so before Hidden.
        if (format != AdFormat::Rewarded) return;
        _rewardEarned = true;
        For(format).ReceivedReward.Raise(adUnitId, info);
    };
    overlay.Closed = [this](bool skipped) { CloseOverlay(skipped); };
    Later(0, [&callbacks, adUnitId, info] {
        callbacks.Displayed.Raise(adUnitId, info);
        // The pointer refers to this lambda's own copy and is valid only during the call; a
        // handler that needs the record later must copy it.
        callbacks.RevenuePaid.Raise(adUnitId, &info);
    });
}

void MediationService::CloseOverlay(bool skipped) {
    if (!_overlay) return;
    // Read before the overlay is destroyed, since the Hidden event below still needs it.
    const AdFormat format = _overlay->Format();
    if (skipped) Engine::Log::Info("Rewarded advert skipped: no reward");
    Engine::Destroy(_overlay->gameObject());
    _overlay = nullptr;
    const AdInfo info = MakeInfo(format, _overlayUnit);
    // The unit is captured by value because another ShowAd could overwrite _overlayUnit before
    // this runs.
    Later(0, [this, format, unit = _overlayUnit, info] { For(format).Hidden.Raise(unit, info); });
}

void MediationService::DismissFullscreenAd() {
    if (!_overlay) return;
    Engine::Destroy(_overlay->gameObject());
    _overlay = nullptr;
}

void MediationService::OnInput() {
    if (!_overlay || !Engine::Input::BackPressedThisFrame()) return;
    // The back key belongs to the advert while it is up.
    Engine::Input::ConsumeBack();
    _overlay->BackPressed();
}

void MediationService::CreateBanner(const std::string& adUnitId, BannerPlace place) {
    // Only the first call with a unit counts; a later one cannot change the unit or the place.
    // Call it after Initialized, because the load it starts is ignored before that.
    if (_bannerCreated || adUnitId.empty()) return;
    _bannerCreated = true;
    _bannerUnit = adUnitId;
    _bannerPlace = place;
    LoadBanner();
}

void MediationService::LoadBanner() {
    if (_bannerCreated) LoadAd(AdFormat::Banner, _bannerUnit);
}

void MediationService::SetBannerBackgroundColor(const std::string&, float, float, float, float) {}

void MediationService::ShowBanner(const std::string& adUnitId) {
    if (adUnitId != _bannerUnit) return;
    // The wish is remembered, so this may come before the load has finished: FinishLoad updates
    // the view when the banner arrives.
    _bannerWanted = true;
    UpdateBannerView();
}

void MediationService::HideBanner(const std::string& adUnitId) {
    if (adUnitId != _bannerUnit) return;
    _bannerWanted = false;
    UpdateBannerView();
}

void MediationService::UpdateBannerView() {
    const bool show = _bannerWanted && _formats[Index(AdFormat::Banner)].ready;
    // The strip is built once and afterwards only switched on and off, so hiding and showing it
    // again adds no impression and no RevenuePaid.
    if (show && !_banner) {
        _banner = &AdBanner::Create(_bannerPlace == BannerPlace::TopCenter);
        ++_impressions;
        const AdInfo info = MakeInfo(AdFormat::Banner, _bannerUnit);
        Later(0, [this, unit = _bannerUnit, info] { For(AdFormat::Banner).RevenuePaid.Raise(unit, &info); });
    }
    if (_banner) _banner->gameObject().SetActive(show);
}

std::optional<AdFormat> MediationService::OverlayFormat() const {
    if (!_overlay) return std::nullopt;
    return _overlay->Format();
}

// Gives 0 both without an overlay and with a finished one; OverlayFormat tells the two apart.
double MediationService::Countdown() const { return _overlay ? _overlay->Remaining() : 0; }

bool MediationService::BannerShown() const { return _banner && _banner->gameObject().ActiveInHierarchy(); }

AdOverlay* MediationService::Overlay() const { return _overlay.Get(); }

} // namespace Services::Ads
