#pragma once
#include "core/Ads/Applovin/ApplovinAdConfig.h"
#include "engine/DI/Installer.h"

#include <memory>

namespace Ostrel::Ads::Applovin {

// Binds the mediation adapter: its configuration (as AbstractAdConfig), the ad manager under its
// own type and its interfaces, the start-up waiter, the revenue cache and its sender. The
// mediation service, the state checker, the storage and analytics are bound elsewhere.
class ApplovinAdInstaller final : public Engine::DI::Installer {
public:
    explicit ApplovinAdInstaller(std::shared_ptr<ApplovinAdConfig> adConfig)
        : m_adConfig(std::move(adConfig)) {}
    void InstallBindings(Engine::DI::Container& container) override;

private:
    std::shared_ptr<ApplovinAdConfig> m_adConfig;
};

} // namespace Ostrel::Ads::Applovin
