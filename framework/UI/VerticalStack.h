#pragma once
#include "engine/Scene/Component.h"

namespace VxCore::UI {

// Lines its active children up top to bottom (lists whose rows are copied at run time, such as
// the languages list); children with a LayoutElement that ignores layout keep their place.
class VerticalStack final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VerticalStack>(*this);
    }

    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetTopPadding(float padding) { _topPadding = padding; }
    // Places the children now (also done every frame).
    void Layout();

protected:
    void Update() override { Layout(); }

private:
    float _spacing = 0;
    float _topPadding = 0;
};

} // namespace VxCore::UI
