#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "game/GameplayStrategy/IQuadrixWordsView.h"
#include "game/Windows/GameWindow/QuadrixWordStyles.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Text;
} // namespace Engine

namespace Quadrix {

struct QuadrixWordViewParts {
    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Background;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::GameObject> CrossOut;
    Engine::Ref<Engine::HorizontalLayoutGroup> LettersCopiesGroup;
    Engine::Ref<Engine::Text> LetterCopyTemplate;
    // Made from LetterCopyTemplate at run time, as many as the word has letters.
    std::vector<Engine::Ref<Engine::Text>> LettersCopies{};
};

class QuadrixLetterView;

// One row of the words list, bound to a word entry; flies its letters into the grid once found.
class QuadrixWordView : public Engine::WithParts<Engine::Component, QuadrixWordViewParts>,
                        public IQuadrixWordView {
public:
    // A flying letter lands this many times its cell's scale.
    static constexpr float LandingScale = 1.47f;

    QuadrixWordView() = default;
    QuadrixWordView(const QuadrixWordView& other);
    ~QuadrixWordView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixWordView>(*this);
    }

    void Init(WordDataPtr data, const QuadrixWordStyles& styles, WordClickHandler wordClickHandler);
    void Dispose();
    void UpdateStyle();
    void FlyLetters(const std::vector<IQuadrixLetterView*>& cells, LetterFlight::Landed landed,
                    std::function<void()> allLanded) override;
    std::vector<Engine::Ref<Engine::RectTransform>> GetLettersCopies();
    void DIsableLettersCopiesGroup();

    const WordDataPtr& WordData() const { return _wordData; }
    Engine::RectTransform& Transform() { return transform(); }
    Engine::Image* Background() const { return _parts.Background.Get(); }
    Engine::Text* Label() const { return _parts.Text.Get(); }
    bool CrossedOut() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Fly(std::vector<Engine::Ref<Engine::RectTransform>> copies,
                        std::vector<Engine::Ref<QuadrixLetterView>> cells, LetterFlight::Landed landed,
                        std::function<void()> allLanded);
    void Unbind();
    void ApplyStyle(const QuadrixWordStyle& style);

    WordDataPtr _wordData;
    QuadrixWordStyles _styles;
    WordClickHandler _clickHandler;
    std::uint64_t _stateSubscription = 0;
};

} // namespace Quadrix
