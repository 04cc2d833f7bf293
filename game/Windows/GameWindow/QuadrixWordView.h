/*
 * Declares a words-list row that can be pooled: Init binds it, Dispose hides and unbinds it, and a
 * later Init may bind it again. SetParts wires the template, and clones get their own parts
 * through RemapReferences. FlyLetters runs as a routine over several frames, so the row can be
 * rebound while its letters are still in the air.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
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

class QuadrixLetterView;

// One row of the words list, bound to a word entry; flies its letters into the grid once found.
class QuadrixWordView : public Engine::Component, public IQuadrixWordView {
public:
    // A flying letter lands this many times its cell's scale.
    static constexpr float LandingScale = 1.47f;

    QuadrixWordView() = default;
    QuadrixWordView(const QuadrixWordView& other);
    ~QuadrixWordView() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixWordView>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    // Raw pointers used only to hand the parts to SetParts, which stores them as Refs. There are
    // no defaults, so fill in each member.
    struct Parts {
        Engine::Button* Button;
        Engine::Image* Background;
        Engine::Text* Text;
        Engine::GameObject* CrossOut;
        Engine::HorizontalLayoutGroup* LettersCopiesGroup;
        Engine::Text* LetterCopyTemplate;
    };
    void SetParts(const Parts& parts);

    void Init(WordDataPtr data, const QuadrixWordStyles& styles, WordClickHandler wordClickHandler);
    void Dispose();
    void UpdateStyle();
    void FlyLetters(const std::vector<IQuadrixLetterView*>& cells, LetterFlight::Landed landed,
                    std::function<void()> allLanded) override;
    // Refills the pool from the label's current text, so the returned list has one entry per
    // letter, or none without a template or label.
    std::vector<Engine::Ref<Engine::RectTransform>> GetLettersCopies();
    void DIsableLettersCopiesGroup();

    const WordDataPtr& WordData() const { return _wordData; }
    Engine::RectTransform& Transform() { return transform(); }
    Engine::Image* Background() const { return _background.Get(); }
    Engine::Text* Label() const { return _text.Get(); }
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

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::GameObject> _crossOut;
    Engine::Ref<Engine::HorizontalLayoutGroup> _lettersCopiesGroup;
    Engine::Ref<Engine::Text> _letterCopyTemplate;
    // Pool that grows with the longest word flown so far; surplus copies are hidden, not
    // destroyed.
    std::vector<Engine::Ref<Engine::Text>> _lettersCopies;
    WordDataPtr _wordData;
    QuadrixWordStyles _styles;
    WordClickHandler _clickHandler;
    // Meaningful only while _wordData is set.
    std::uint64_t _stateSubscription = 0;
};

} // namespace Quadrix
