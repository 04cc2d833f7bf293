#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

// Keeps the development-build ribbon out of other builds: whenever it is enabled outside a
// development build it deactivates the ribbon.
class DevBanner final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DevBanner>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetBanner(Engine::GameObject& banner);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::GameObject> _banner;
};
