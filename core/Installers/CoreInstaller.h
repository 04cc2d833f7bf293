#pragma once
#include "engine/DI/Installer.h"

namespace Ostrel::Core::Installers {

// The framework's shared services: storage and the command factories.
class CoreInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace Ostrel::Core::Installers
