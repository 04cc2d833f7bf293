#pragma once
#include <string>

namespace Modules::Core::Scripts::RemoteConfigs {

// What the remote mapping needs of the cloud services bootstrap: readiness, the current remote
// text of a key, the per-run store of last good values, and the config-issue report.
class IRemoteConfigsProvider {
public:
    virtual ~IRemoteConfigsProvider() = default;
    virtual bool IsReady() const = 0;
    virtual std::string GetConfig(const std::string& key) const = 0;
    virtual void SetDefaultValue(const std::string& key, const std::string& value) = 0;
    virtual std::string GetDefaultConfig(const std::string& key) const = 0;
    virtual void HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                         const std::string& appliedValue) = 0;
};

} // namespace Modules::Core::Scripts::RemoteConfigs
