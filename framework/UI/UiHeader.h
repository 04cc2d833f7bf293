/*
 * Declares a header that takes its height when it wakes. The layout element is optional, but it
 * must be set before then to receive the height.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class LayoutElement;
}

namespace VxCore::UI {

struct UiHeaderParts {
    Engine::Ref<Engine::LayoutElement> layoutElement;
};

// A window header of the standard height.
class UiHeader final : public Engine::WithParts<Engine::Component, UiHeaderParts> {
public:
    // Written as the size delta, so it equals the real height only when the top and bottom anchors
    // coincide.
    static constexpr float _headerHeight = 44;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UiHeader>(*this); }

    void SetLayoutElement(Engine::LayoutElement& element);

protected:
    void Awake() override;
};

} // namespace VxCore::UI
