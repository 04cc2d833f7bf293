#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
namespace Tween {
class Sequence;
}
} // namespace Engine

namespace Quadrix {

struct TutorialQuadrixInfoPageParts {
    std::vector<Engine::Ref<Engine::CanvasGroup>> groups;
    Engine::Ref<Engine::Button> button;
};

// The page that explains the game: its parts pop in one after another; its button closes it.
class TutorialQuadrixInfoPage : public Engine::WithParts<Engine::Component, TutorialQuadrixInfoPageParts> {
public:
    static constexpr double FirstPartAt = 0.7;
    static constexpr double PartStep = 0.2;

    TutorialQuadrixInfoPage() = default;
    // The callback and the running animation stay with the original.
    TutorialQuadrixInfoPage(const TutorialQuadrixInfoPage& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TutorialQuadrixInfoPage>(*this);
    }
    void SetParts(std::vector<Engine::Ref<Engine::CanvasGroup>> parts, Engine::Button& button);

    void Init(std::function<void()> closeCallback);

protected:
    void Awake() override;

private:
    std::function<void()> _closeCallback;
    std::shared_ptr<Engine::Tween::Sequence> _sequence;
};

} // namespace Quadrix
