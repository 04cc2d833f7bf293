#include "framework/RemoteConfig/RemoteConfigManager.h"

#include "engine/Core/TaskHelpers.h"
#include "services/Cloud/RemoteConfigClient.h"

namespace VxCore {
namespace {
using Services::Cloud::RemoteConfigClient;

struct State {
    std::map<std::string, RemoteConfigManager::DefaultValue> defaults;
    bool initialized = false;
    bool fetched = false;
    // Each Init belongs to one run; a Reset makes its pending steps stop.
    std::uint64_t run = 0;
};
State g_state;

RemoteConfigClient& Service() { return RemoteConfigClient::DefaultInstance(); }

std::map<std::string, std::string>
AsText(const std::map<std::string, RemoteConfigManager::DefaultValue>& values) {
    std::map<std::string, std::string> text;
    for (const auto& [key, value] : values) {
        text[key] = std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                       : std::get<std::string>(value);
    }
    return text;
}

Engine::Task<void> InitAsync(std::uint64_t run) {
    // The built-in values hold from the start, whether or not the cloud services ever come up.
    co_await Service().SetDefaultsAsync(AsText(g_state.defaults));
    if (run != g_state.run) co_return;
    g_state.initialized = true;
    co_await Engine::WaitWhileAsync([run] { return run == g_state.run && !Service().IsReady(); });
    if (run != g_state.run) co_return;

    const auto fetch = Service().FetchAsync(0);
    bool failed = false;
    try {
        co_await fetch;
    } catch (const std::exception&) {
        failed = true; // the service has logged why; the values active so far stay
    }
    if (run != g_state.run) co_return;
    if (!failed) {
        RemoteConfigManager::OnFetched.Raise();
        g_state.fetched = true;
    }
    if (Service().LastFetch() == RemoteConfigClient::LastFetchStatus::Success) Service().ActivateAsync();
}
} // namespace

void RemoteConfigManager::Init(std::map<std::string, DefaultValue> defaults) {
    g_state.defaults = std::move(defaults);
    InitAsync(g_state.run);
}

int RemoteConfigManager::GetInt(std::string_view keyName) {
    // The service's 64-bit value cut to 32 bits, as the platform's conversion does.
    return static_cast<std::int32_t>(Service().GetLong(std::string(keyName)).value_or(0));
}

std::string RemoteConfigManager::GetString(std::string_view keyName) {
    return Service().GetString(std::string(keyName));
}

bool RemoteConfigManager::GetBool(std::string_view keyName) {
    return Service().GetBoolean(std::string(keyName)).value_or(false);
}

bool RemoteConfigManager::Initialized() { return g_state.initialized; }
bool RemoteConfigManager::Fetched() { return g_state.fetched; }

void RemoteConfigManager::Reset() {
    const auto run = g_state.run + 1;
    g_state = State{};
    g_state.run = run;
    OnFetched.Clear();
}

} // namespace VxCore
