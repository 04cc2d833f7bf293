#pragma once
#include "engine/Core/Object.h"
#include "engine/Core/Task.h"
#include "engine/Core/TaskCompletionSource.h"
#include "engine/Io/Http.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Services::Cloud {

// Stand-in for the cloud remote-config service. Remote values are the members of a JSON object
// fetched from a URL (the remote_config_url setting); reads answer the activated value, else the
// in-app default. Everything completes on the main thread.
class RemoteConfigClient : public Engine::Object {
public:
    enum class LastFetchStatus { NoFetchYet, Pending, Success, Failure };

    // Delivers one answer for the remote document. HTTP by default; tests script it.
    using Transport = std::function<void(std::function<void(const Engine::Http::HttpResponse&)>)>;

    // Raised by a failed fetch (faulted FetchAsync task).
    class FetchError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Activated values are kept in activeValuesFile across runs, as the real service keeps them;
    // an empty path keeps them in memory only.
    explicit RemoteConfigClient(Transport transport, std::filesystem::path activeValuesFile = {});
    // GETs `url` with the given time-out.
    static Transport HttpTransport(std::string url, double timeoutSeconds);

    // The client the application uses, created on first use from the current settings, keeping its
    // activated values in the data folder.
    static RemoteConfigClient& DefaultInstance();
    static void SetDefaultInstance(std::unique_ptr<RemoteConfigClient> client);

    // Whether the cloud services came up; set by their bootstrap (and by tests).
    bool IsReady() const { return _ready; }
    void SetReady(bool ready) { _ready = ready; }

    // Completes at the next frame of the main thread.
    Engine::Task<void> SetDefaultsAsync(std::map<std::string, std::string> defaults);
    // Fetches unless a successful fetch is younger than cacheExpirationSeconds (engine real time).
    // The task faults with FetchError when the document cannot be had or is not a JSON object.
    Engine::Task<void> FetchAsync(double cacheExpirationSeconds);
    LastFetchStatus LastFetch() const { return _lastFetch; }
    // Makes the last fetched values current; true when there were fetched values to activate.
    Engine::Task<bool> ActivateAsync();

    // Current value as text ("" for an unknown key), as a 64-bit integer, or as a boolean
    // ("true"/"1"/"yes"/"on"... and "false"/"0"/"no"/"off"... in any case); none when not convertible.
    std::string GetString(const std::string& key) const;
    std::optional<std::int64_t> GetLong(const std::string& key) const;
    std::optional<bool> GetBoolean(const std::string& key) const;

private:
    using Values = std::map<std::string, std::string>;
    void CompleteFetch(const Engine::Http::HttpResponse& response,
                       const Engine::TaskCompletionSource<void>& done);
    const std::string* Find(const std::string& key) const;

    void LoadActiveValues();
    void SaveActiveValues() const;

    Transport _transport;
    std::filesystem::path _activeValuesFile;
    bool _ready = false;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
    LastFetchStatus _lastFetch = LastFetchStatus::NoFetchYet;
    std::optional<double> _lastSuccessTime;
};

} // namespace Services::Cloud
