#include "framework/Analytics/VxAnalyticsManager.h"

#include "engine/Core/Log.h"
#include "framework/AppData/AppData.h"

#include <random>

namespace VxCore::Analytics {
namespace {

VxAnalyticsManager::Hub& CurrentHub() {
    static VxAnalyticsManager::Hub hub;
    return hub;
}

std::string NewUuid() {
    std::random_device device;
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int value = nibble(random);
        if (i == 12) value = 4;               // version 4
        if (i == 16) value = 8 | (value & 3); // RFC 4122 variant
        text += Hex[value];
    }
    return text;
}

} // namespace

void VxAnalyticsManager::SetHub(Hub hub) { CurrentHub() = std::move(hub); }

void VxAnalyticsManager::Init() {
    _instance = this;
    if (AppData::UserId().empty()) AppData::SetUserId(NewUuid());
    _installDateTime = AppData::InstallDateTime();
    AppData::SetSessionIndex(AppData::SessionIndex() + 1);
}

void VxAnalyticsManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

AnalyticsParameters VxAnalyticsManager::GetDefaultParameters() const {
    return {{"level_number", AppData::TotalLevelIndex() + 1}, {"level_id", AppData::CurrentLevelId()}};
}

void VxAnalyticsManager::SendWithDefaults(const AnalyticsParameters& pars, const std::string& eventName) {
    auto parameters = GetDefaultParameters();
    parameters.insert(parameters.end(), pars.begin(), pars.end());
    SendEvent(eventName, parameters);
}

void VxAnalyticsManager::SendGameStart(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameContinue(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameEnd(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameFailed(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}
void VxAnalyticsManager::SendGameExit(const AnalyticsParameters& pars, const std::string& eventName) {
    SendWithDefaults(pars, eventName);
}

void VxAnalyticsManager::AppLoad() { SendEvent("game_complete_load", GetDefaultParameters()); }

void VxAnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (CurrentHub()) CurrentHub()(eventName, parameters);
}

} // namespace VxCore::Analytics
