#pragma once
#include "engine/Core/Object.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
class Settings;
}

namespace Services::Cloud {

// Stand-in for the cloud platform's readiness side: the dependency check, the messaging token, the
// analytics instance id, the installations token, and the crash-collection and log-level switches.
// Outcomes and latencies come from the settings; ids are made locally; nothing goes on the network.
// Results arrive on the main thread, never inside the call.
class CloudServices : public Engine::Object {
public:
    enum class DependencyStatus { Available = 0, UnavailableMissing = 3, UnavailableOther = 7 };

    // Obtaining the default application object failed.
    class AppError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Options {
        // "available", "missing", or "error" (the check passes but the application object fails).
        std::string dependencies = "available";
        double tokenLatency = 0;
        bool tokenFails = false;
        double instanceIdLatency = 0;
        bool instanceIdFails = false;

        // cloud_dependencies, cloud_token_latency, cloud_token_fails, cloud_instance_id_latency,
        // cloud_instance_id_fails.
        static Options FromSettings(const Engine::Settings& settings);
    };

    explicit CloudServices(Options options);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    static std::string StatusName(DependencyStatus status);
    // Throws AppError when the settings say so.
    void GetDefaultApp() const;

    void SetLogLevelErrorsOnly() { _logLevelErrorsOnly = true; }
    bool LogLevelErrorsOnly() const { return _logLevelErrorsOnly; }
    void SetCrashCollectionEnabled(bool enabled) { _crashCollection = enabled; }
    bool CrashCollectionEnabled() const { return _crashCollection; }

    // None when the request failed.
    using IdCallback = std::function<void(std::optional<std::string>)>;
    void RequestMessagingToken(IdCallback done);
    void RequestAnalyticsInstanceId(IdCallback done);
    void RequestInstallationsToken(bool forceRefresh, IdCallback done);

private:
    void Deliver(double latency, bool fails, std::string id, IdCallback done);

    Options _options;
    bool _logLevelErrorsOnly = false;
    bool _crashCollection = false;
};

} // namespace Services::Cloud
