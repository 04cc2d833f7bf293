#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

namespace Engine {
class LayoutElement;
}

namespace VxCore::UI {

// Keeps the space of the banner advert free in a layout.
class BannerArea final : public Engine::Component {
public:
    static constexpr float BannerHeight = 55;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<BannerArea>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetLayoutElement(Engine::LayoutElement& element);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::LayoutElement> _layoutElement;
};

} // namespace VxCore::UI
