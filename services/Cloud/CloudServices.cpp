/*
 * Plays out readiness checks and id requests from the configured options. Requests draw a random
 * id at once and pass it to Deliver, which reports it, or a failure, through an engine timer. The
 * dependency check uses a timer of zero delay, so its callback also runs after the call has
 * returned. The default application is checked separately, by an exception from GetDefaultApp.
 */
#include "services/Cloud/CloudServices.h"

#include "engine/Core/Log.h"
#include "engine/Core/Timer.h"
#include "engine/Io/Settings.h"

#include <random>

namespace Services::Cloud {
namespace {
std::string RandomId(std::size_t length) {
    static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    // Both bounds are inclusive. The array holds 62 characters and the terminating zero, so its
    // size is 63 and the last usable index is 61; a larger bound would put zero bytes into ids.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(alphabet) - 2);
    std::string id;
    for (std::size_t i = 0; i < length; ++i)
        id += alphabet[pick(device)];
    return id;
}
} // namespace

CloudServices::Options CloudServices::Options::FromSettings(const Engine::Settings& settings) {
    Options options;
    options.dependencies = settings.String("cloud_dependencies", "available");
    options.tokenLatency = settings.Double("cloud_token_latency", 0);
    options.tokenFails = settings.Bool("cloud_token_fails", false);
    options.instanceIdLatency = settings.Double("cloud_instance_id_latency", 0);
    options.instanceIdFails = settings.Bool("cloud_instance_id_fails", false);
    // The comparison is exact, so "Missing" is not accepted either; it is logged and treated as
    // "available".
    if (options.dependencies != "available" && options.dependencies != "missing" &&
        options.dependencies != "error") {
        Engine::Log::Warning("cloud_dependencies must be available, missing or error; using available");
        options.dependencies = "available";
    }
    return options;
}

CloudServices::CloudServices(Options options) : _options(std::move(options)) {}

void CloudServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The "error" setting also reports Available here, since that case is meant to surface later,
    // in GetDefaultApp.
    const auto status = _options.dependencies == "missing" ? DependencyStatus::UnavailableMissing
                                                           : DependencyStatus::Available;
    Engine::Timer::After(*this, 0, [status, done = std::move(done)] { done(status); });
}

std::string CloudServices::StatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

void CloudServices::GetDefaultApp() const {
    if (_options.dependencies == "error") throw AppError("the default application could not be created");
}

void CloudServices::Deliver(double latency, bool fails, std::string id, IdCallback done) {
    Engine::Timer::After(*this, latency, [fails, id = std::move(id), done = std::move(done)] {
        // A failure discards the id that was already drawn and reports none.
        done(fails ? std::nullopt : std::optional<std::string>(id));
    });
}

void CloudServices::RequestMessagingToken(IdCallback done) {
    Deliver(_options.tokenLatency, _options.tokenFails, RandomId(32) + ":" + RandomId(48), std::move(done));
}

void CloudServices::RequestAnalyticsInstanceId(IdCallback done) {
    Deliver(_options.instanceIdLatency, _options.instanceIdFails, RandomId(32), std::move(done));
}

void CloudServices::RequestInstallationsToken(bool, IdCallback done) {
    // The refresh flag makes no difference, as each call draws a new token.
    Deliver(0, false, RandomId(64), std::move(done));
}

} // namespace Services::Cloud
