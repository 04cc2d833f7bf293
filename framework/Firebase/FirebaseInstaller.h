#pragma once
#include "engine/DI/Installer.h"

namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Installers {

// The cloud services: the manager from its template, its configuration (settings
// remote_config_enabled, remote_config_wait_seconds), the stand-in clients, the start-up waiter and
// the remote-field mapper that only the manager sees.
class FirebaseInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
    // Registers the "FirebaseManager" template when it is not registered yet.
    static void RegisterTemplate();
};

} // namespace CustomPlugins::AdsAndAnalytics::Firebase::Scripts::Installers
