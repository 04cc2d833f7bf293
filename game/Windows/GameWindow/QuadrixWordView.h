#pragma once
#include "engine/Core/Ref.h"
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

// One row of the words list, bound to a word entry; lends out per-letter copies for the fill flight.
class QuadrixWordView : public Engine::WithParts<Engine::Component, QuadrixWordViewParts>,
                        public IQuadrixWordView {
public:
    QuadrixWordView() = default;
    QuadrixWordView(const QuadrixWordView& other);
    ~QuadrixWordView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixWordView>(*this);
    }

    void Init(WordDataPtr data, const QuadrixWordStyles& styles, WordClickHandler wordClickHandler);
    void Dispose();
    void UpdateStyle();
    std::vector<Engine::Ref<Engine::RectTransform>> GetLettersCopies() override;
    void DIsableLettersCopiesGroup() override;

    const WordDataPtr& WordData() const { return _wordData; }
    Engine::RectTransform& Transform() { return transform(); }
    Engine::Image* Background() const { return _parts.Background.Get(); }
    Engine::Text* Label() const { return _parts.Text.Get(); }
    bool CrossedOut() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unbind();
    void ApplyStyle(const QuadrixWordStyle& style);

    WordDataPtr _wordData;
    QuadrixWordStyles _styles;
    WordClickHandler _clickHandler;
    std::uint64_t _stateSubscription = 0;
};

} // namespace Quadrix
