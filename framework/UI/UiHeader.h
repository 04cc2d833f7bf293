#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

namespace Engine {
class LayoutElement;
}

namespace VxCore::UI {

// A window header of the standard height.
class UiHeader final : public Engine::Component {
public:
    static constexpr float _headerHeight = 44;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UiHeader>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetLayoutElement(Engine::LayoutElement& element);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::LayoutElement> _layoutElement;
};

} // namespace VxCore::UI
