/*
 * Remote values pass through two stages: CompleteFetch turns the fetched document into a map of
 * texts held in _fetched, and ActivateAsync moves that map to _active and writes it to disk. Find
 * looks in _active first and in _defaults second, and the typed getters convert the text on each
 * read. A fetch therefore changes no reading until it is activated. The constructor loads the
 * values activated in an earlier run, so they can answer before the first fetch.
 */
#include "services/Cloud/RemoteConfigClient.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Files.h"
#include "engine/Io/Json.h"
#include "engine/Io/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Services::Cloud {
namespace {
// How long one fetch of the remote document may take.
constexpr double FetchTimeoutSeconds = 30;
// The stored remote values are a small JSON object; a far larger file is not one.
constexpr std::size_t MaxValuesFileBytes = std::size_t{1} << 20;

// The one slot shared by DefaultInstance and SetDefaultInstance. As a function-local static it is
// built on first use, whatever the order in which other static objects start.
std::unique_ptr<RemoteConfigClient>& DefaultSlot() {
    static std::unique_ptr<RemoteConfigClient> client;
    return client;
}

// Without a running engine the clock stands at 0, so the client can still be used there.
double Now() { return Engine::Runtime::HasCurrent() ? Engine::Time::RealSinceStart() : 0.0; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The result is a view into the argument, so the caller's text must outlive it. For " 42 " first
// is 1 and the last match is 2, which gives two characters from index 1.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

RemoteConfigClient::RemoteConfigClient(Transport transport, std::filesystem::path activeValuesFile)
    : _transport(std::move(transport)), _activeValuesFile(std::move(activeValuesFile)) {
    LoadActiveValues();
}

void RemoteConfigClient::LoadActiveValues() {
    if (_activeValuesFile.empty() || !Engine::Files::Exists(_activeValuesFile)) return;
    const auto text = Engine::Files::ReadText(_activeValuesFile, MaxValuesFileBytes);
    const auto parsed = Engine::Json::Parse(text.value_or(""));
    if (!parsed || !parsed.Value().is_object()) {
        Engine::Log::Warning("Stored remote config values are unreadable and were dropped");
        return;
    }
    for (const auto& member : parsed.Value().items()) {
        // SaveActiveValues writes texts, so a member of another type is skipped and the rest are
        // still loaded.
        if (member.value().is_string()) _active[member.key()] = member.value().get<std::string>();
    }
}

void RemoteConfigClient::SaveActiveValues() const {
    if (_activeValuesFile.empty()) return;
    Engine::Json::Ordered object = Engine::Json::Ordered::object();
    for (const auto& [key, value] : _active)
        object[key] = value;
    Engine::Files::WriteText(_activeValuesFile, Engine::Json::Write(object));
}

RemoteConfigClient::Transport RemoteConfigClient::HttpTransport(std::string url, double timeoutSeconds) {
    return
        [url = std::move(url), timeoutSeconds](std::function<void(const Engine::Http::HttpResponse&)> done) {
            Engine::Http::Get(url, timeoutSeconds)->OnComplete(std::move(done));
        };
}

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
    auto& client = DefaultSlot();
    if (!client) {
        // The address is read when the client is created; a later change of the setting does not
        // reach an existing client.
        const auto url = Engine::Settings::Current().String("remote_config_url");
        client = std::make_unique<RemoteConfigClient>(HttpTransport(url, FetchTimeoutSeconds),
                                                      Engine::Files::DataDir() / "remote_config_active.json");
    }
    return *client;
}

void RemoteConfigClient::SetDefaultInstance(std::unique_ptr<RemoteConfigClient> client) {
    // This destroys the previous client, so references obtained from DefaultInstance must not be
    // used afterwards. With null, the next DefaultInstance call builds a new client.
    DefaultSlot() = std::move(client);
}

Engine::Task<void> RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
    // The new defaults replace the earlier set as a whole; keys are not merged.
    _defaults = std::move(defaults);
    return Engine::Task<void>::FromResult();
}

Engine::Task<void> RemoteConfigClient::FetchAsync(double cacheExpirationSeconds) {
    // With a success at 100 s and an expiration of 60, a call at 150 s completes without a
    // request, while one at 160 s goes out. Failures do not set _lastSuccessTime, so they do not
    // delay the next attempt.
    if (_lastSuccessTime && Now() - *_lastSuccessTime < cacheExpirationSeconds)
        return Engine::Task<void>::FromResult();
    Engine::TaskCompletionSource<void> done;
    // Set before the transport runs: one that answers inside the call would otherwise have its
    // Success or Failure overwritten by Pending.
    _lastFetch = LastFetchStatus::Pending;
    // An answer arriving after the client is gone has nobody left to tell.
    _transport([this, life = Life(), done](const Engine::Http::HttpResponse& response) {
        if (!life.expired()) CompleteFetch(response, done);
    });
    return done.Task();
}

void RemoteConfigClient::CompleteFetch(const Engine::Http::HttpResponse& response,
                                       const Engine::TaskCompletionSource<void>& done) {
    // A failure leaves _fetched and _active as they were, so values from an earlier fetch can
    // still be activated and read.
    auto fail = [&](const std::string& why) {
        _lastFetch = LastFetchStatus::Failure;
        done.SetException(std::make_exception_ptr(FetchError(why)));
    };
    if (!response.Ok()) {
        Engine::Log::Warning("Remote config fetch failed: " + response.error);
        return fail(response.error.empty() ? "remote config fetch failed" : response.error);
    }
    const auto parsed = Engine::Json::Parse(response.body);
    if (!parsed || !parsed.Value().is_object()) {
        const std::string why = parsed ? "the document is not a JSON object" : parsed.Error().message;
        Engine::Log::Error("Remote config document refused: " + why);
        return fail(why);
    }
    Values values;
    for (const auto& member : parsed.Value().items()) {
        const auto& value = member.value();
        // A null member counts as absent, so once activated the key falls back to its in-app
        // default.
        if (value.is_null()) continue;
        // Other types are kept as their JSON text: 5 becomes "5" and true becomes "true", which
        // GetLong and GetBoolean can convert.
        values[member.key()] = value.is_string() ? value.get<std::string>() : Engine::Json::Write(value);
    }
    // The values, status and time are all in place before SetResult, so code resumed by the task
    // can activate them straight away.
    _fetched = std::move(values);
    _lastFetch = LastFetchStatus::Success;
    _lastSuccessTime = Now();
    done.SetResult();
}

Engine::Task<bool> RemoteConfigClient::ActivateAsync() {
    if (!_fetched) return Engine::Task<bool>::FromResult(false);
    // The whole active set is replaced. A key missing from the new document loses its old remote
    // value and reads its default again.
    _active = std::move(*_fetched);
    // A moved-from optional still holds a value. Without the reset a second call would report true
    // and replace the active values with the moved-from map.
    _fetched.reset();
    SaveActiveValues();
    return Engine::Task<bool>::FromResult(true);
}

// The pointer leads into one of the maps and is good until that map is replaced, so the getters
// copy the text or use it at once.
const std::string* RemoteConfigClient::Find(const std::string& key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto it = values->find(key); it != values->end()) return &it->second;
    }
    return nullptr;
}

std::string RemoteConfigClient::GetString(const std::string& key) const {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

std::optional<std::int64_t> RemoteConfigClient::GetLong(const std::string& key) const {
    const std::string value = GetString(key);
    auto text = Trim(value);
    // from_chars accepts a minus sign but no plus, so "+5" has its sign removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in range: "12px" stops early and is refused, as are "1.5", a
    // value beyond 64 bits and an unknown key.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<bool> RemoteConfigClient::GetBoolean(const std::string& key) const {
    static const char* const truthy[] = {"1", "true", "t", "yes", "y", "on"};
    // The empty entry makes an unknown key or a blank value read as false rather than none; a text
    // such as "2" gives none.
    static const char* const falsy[] = {"0", "false", "f", "no", "n", "off", ""};
    const std::string value = GetString(key);
    const auto text = Lower(Trim(value));
    if (std::ranges::find(truthy, text) != std::end(truthy)) return true;
    if (std::ranges::find(falsy, text) != std::end(falsy)) return false;
    return std::nullopt;
}

} // namespace Services::Cloud
