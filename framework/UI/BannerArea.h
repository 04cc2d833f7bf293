#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class LayoutElement;
}

namespace VxCore::UI {

struct BannerAreaParts {
    Engine::Ref<Engine::LayoutElement> layoutElement;
};

// Keeps the space of the banner advert free in a layout.
class BannerArea final : public Engine::WithParts<Engine::Component, BannerAreaParts> {
public:
    static constexpr float BannerHeight = 55;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<BannerArea>(*this); }

    void SetLayoutElement(Engine::LayoutElement& element);

protected:
    void Awake() override;
};

} // namespace VxCore::UI
