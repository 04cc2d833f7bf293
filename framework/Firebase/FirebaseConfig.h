#pragma once
#include <string>

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Configs {

// The cloud services' configuration asset.
class FirebaseConfig {
public:
    bool IsRemoteConfigEnable() const { return m_isRemoteConfigEnable; }
    // Seconds the start-up waits for the first fetch (and, at most, for the analytics instance id).
    float WaitRemotesTimeout() const { return m_waitRemotesTimeout; }
    const std::string& GroupIdKey() const { return m_groupIdKey; }

    bool m_isRemoteConfigEnable = true;
    float m_waitRemotesTimeout = 10;
    std::string m_groupIdKey = "group_id";
};

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Configs
