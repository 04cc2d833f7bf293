#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

struct DevBannerParts {
    Engine::Ref<Engine::GameObject> banner;
};

// Keeps the development-build ribbon out of other builds: whenever it is enabled outside a
// development build it deactivates the ribbon.
class DevBanner final : public Engine::WithParts<Engine::Component, DevBannerParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DevBanner>(*this); }

    void SetBanner(Engine::GameObject& banner);

protected:
    void OnEnable() override;
};
