#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace VxCore::UI {

struct SaveFailureNoticeParts {
    Engine::Ref<Engine::GameObject> notice;
    Engine::Ref<Engine::Text> label;
};

// A small notice shown while the player's progress cannot be written (a full disk, a folder that
// turned read-only); meanwhile it retries the flush every few seconds so progress goes out as
// soon as there is room again.
class SaveFailureNotice final : public Engine::WithParts<Engine::Component, SaveFailureNoticeParts> {
public:
    static constexpr double RetrySeconds = 5;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SaveFailureNotice>(*this);
    }
    // Template wiring: the object shown while saving fails, and its text (a localization key).
    void BindParts(Engine::GameObject& notice, Engine::Text& label);

protected:
    void Update() override;

private:
    double _nextRetry = 0;
};

} // namespace VxCore::UI
