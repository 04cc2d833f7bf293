#pragma once
#include "engine/Scene/Component.h"

namespace Engine {

// Opacity and tap behaviour for a whole subtree: alpha multiplies down the tree; a group
// that is not interactable disables the buttons below; one that does not block taps lets
// them through to whatever is behind.
class CanvasGroup final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
