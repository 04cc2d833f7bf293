#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// Overrides what a layout group uses for this child; a negative value means "unset".
class LayoutElement final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredSize(float width, float height);
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);

private:
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    bool _ignoreLayout = false;
};

} // namespace Engine
