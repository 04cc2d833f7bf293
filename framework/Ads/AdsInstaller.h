#pragma once
#include "engine/DI/Installer.h"

namespace VxCore::Ads {

// Advertising for the application's context: the mediation stand-in, the rewarded-video guard,
// the analytics route of the ad events, the connectivity check, the game's placements and the
// mediation adapter (with its configuration from the settings).
class AdsInstaller final : public Engine::DI::Installer {
public:
    void InstallBindings(Engine::DI::Container& container) override;
};

} // namespace VxCore::Ads
