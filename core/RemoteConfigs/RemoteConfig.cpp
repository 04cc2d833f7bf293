/*
 * Keeps a process-wide list of live assets: both constructors append the object, so a copy gets
 * its own entry, and the destructor erases it.
 */
#include "core/RemoteConfigs/RemoteConfig.h"

#include <algorithm>

namespace Modules::Core::Scripts::RemoteConfigs {
namespace {
// Function-local, so the list exists before the first asset registers, even during static
// initialisation.
std::vector<RemoteConfig*>& Registry() {
    static std::vector<RemoteConfig*> loaded;
    return loaded;
}
} // namespace

RemoteConfig::RemoteConfig() { Registry().push_back(this); }
RemoteConfig::RemoteConfig(const RemoteConfig&) { Registry().push_back(this); }
RemoteConfig::~RemoteConfig() { std::erase(Registry(), this); }

const std::vector<RemoteConfig*>& RemoteConfig::Loaded() { return Registry(); }

} // namespace Modules::Core::Scripts::RemoteConfigs
