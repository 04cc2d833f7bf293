/*
 * Sums ad revenue in a shared cache and turns it into one analytics event per batch. AddEvent
 * checks and rounds a revenue, adds it to the cache, then saves it or, at the configured count,
 * calls Send, which emits the event and clears the cache. Both ways end in Commit, which flushes
 * the preference store. Config and cache must be set, by the constructor or by Inject, before
 * AddEvent runs.
 */
#include "core/Ads/Applovin/RoasValueSender.h"

#include "engine/Core/Log.h"
#include "engine/DI/Injector.h"
#include "engine/Device/DeviceServices.h"
#include "engine/Io/Prefs.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace Ostrel::Ads::Applovin {
namespace {

// The revenue in units of 0.00001, rounded half to even as a decimal amount would be. Doubles rarely
// hold a decimal tie exactly (0.000015 is 1.4999999... units), so a fraction within a hair of one
// half counts as the tie.
std::int64_t RoundToUnits(double revenue) {
    // For 0.000025 the scaled value is about 2.5 and lower is 2, which is even, so the result is
    // 2. For 0.000035 it is about 3.5 and lower is 3, which is odd, so the result is 4. llround
    // alone takes exact halves away from zero.
    const double scaled = revenue * Models::RoasCacheStorage::UnitsPerDollar;
    const double lower = std::floor(scaled);
    if (std::abs(scaled - lower - 0.5) < 1e-7)
        return static_cast<std::int64_t>(std::fmod(lower, 2) == 0 ? lower : lower + 1);
    return static_cast<std::int64_t>(std::llround(scaled));
}

std::string BundleId() {
    const auto& device = Engine::DeviceServices::Current().device;
    // The device service may be absent; the event then carries an empty bundle_id.
    return device ? device->BundleId() : std::string();
}

} // namespace

RoasValueSender::RoasValueSender(Core::Ads::AbstractAdConfig& config, Models::RoasCacheModel& cache,
                                 Core::Ads::IAdsAnalytics* analytics, std::string appsflyerId)
    : m_config(&config), m_cache(&cache), m_analytics(analytics), m_appsflyerId(std::move(appsflyerId)) {}

void RoasValueSender::Inject(Engine::DI::Injector& injector) {
    m_config = &injector.Get<Core::Ads::AbstractAdConfig>();
    m_cache = &injector.Get<Models::RoasCacheModel>();
    m_analytics = injector.TryGet<Core::Ads::IAdsAnalytics>();
    // Without an "appsflyer_id" binding the id keeps the value it had.
    if (const auto* id = injector.TryGet<std::string>("appsflyer_id")) m_appsflyerId = *id;
}

// The reference cast throws std::bad_cast when the bound config is not an ApplovinAdConfig.
const ApplovinAdConfig& RoasValueSender::Config() const {
    return dynamic_cast<const ApplovinAdConfig&>(*m_config);
}

bool RoasValueSender::AddEvent(double revenue) {
    constexpr double Units = Models::RoasCacheStorage::UnitsPerDollar;
    // The finite test is needed because NaN fails both comparisons and would pass as valid. One
    // revenue may reach 2147483647 units, which is 21474.83647 USD; the sum itself is 64-bit.
    if (!std::isfinite(revenue) || revenue < 0 ||
        revenue * Units > static_cast<double>(std::numeric_limits<int>::max())) {
        std::ostringstream text;
        text << "Roas revenue refused: " << revenue;
        Engine::Log::Warning(text.str());
        return false;
    }
    auto& data = m_cache->Data;
    data.EventsCount += 1;
    data.RevenueUnits += RoundToUnits(revenue);
    std::ostringstream text;
    text << "Roas events cache, events count: " << data.EventsCount
         << ", revenue value: " << data.RevenueValue();
    Engine::Log::Info(text.str());
    // With a configured count of 3, the first two events are saved and the third sends the batch.
    // A count of 1 or less sends each event at once.
    if (data.EventsCount < Config().AdImpressionRoasValueCacheCount()) {
        m_cache->Save();
        Commit();
    } else {
        Send();
    }
    return true;
}

void RoasValueSender::Send() {
    const auto& data = m_cache->Data;
    if (data.EventsCount == 0) return;
    if (m_analytics)
        m_analytics->CustomEvent("ad_impression_roas_value",
                                 {{"af_revenue", data.RevenueValue()},
                                  {"appsflyer_device_id", m_appsflyerId},
                                  {"bundle_id", BundleId()},
                                  {"eventCurrency", std::string("USD")}},
                                 Core::Ads::AdEventTarget::Appsflyer, false);
    m_cache->Clear();
    Commit();
}

// A failed flush is logged and not passed on, so AddEvent still reports the revenue as accepted.
void RoasValueSender::Commit() {
    if (!Engine::Prefs::HasCurrent()) return;
    try {
        Engine::Prefs::Current().Flush();
    } catch (const Engine::PrefsError& e) {
        Engine::Log::Error(e.what());
    }
}

} // namespace Ostrel::Ads::Applovin
