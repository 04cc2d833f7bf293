#pragma once
#include "engine/Core/Ref.h"
#include "game/GameplayStrategy/QuadrixGameplay.h"

namespace Engine {
class RectTransform;
}

namespace Quadrix {

class TutorialController;

// The rules of a tutorial level: on the very first level the board starts with nothing
// selected and the controller guides one word; otherwise the idle hand helps.
class TutorialQuadrixGameplay : public QuadrixGameplay {
public:
    using QuadrixGameplay::QuadrixGameplay;

    void InitTutorQuadrix(TutorialController* tutorialController);
    void InitQuadrix(ViewRef<IQuadrixGameWindow> gameWindow, ViewRef<IQuadrixFieldView> fieldView,
                     ViewRef<IQuadrixWordsView> wordsView,
                     ViewRef<IQuadrixLevelComplexityIndicator> levelComplexityIndicator) override;
    void LetterClickHandler(const LetterDataPtr& letterData, IQuadrixLetterView* letterView) override;
    void WordClickHandler(const WordDataPtr& wordData, IQuadrixWordView* wordView) override;
    void HintUseInternal() override;
    void ContinueGameWithNewHeart() override;
    // A new attempt of the guided level starts its guidance again (without the info page).
    void Reinit() override;

    void StartTutorial();
    // Where the idle hand points: the first open cell of the selected word's line.
    Engine::RectTransform* GetWaitTarget();

private:
    // The very first level with nothing found yet: the guided steps run.
    bool GuidedStart() const;
    Engine::RectTransform* CellView(std::int32_t index) const;
    Engine::RectTransform* RowView(const WordDataPtr& word) const;
    void OfferWordsOfStep2();
    void PointAtFirstLetter();

    Engine::Ref<TutorialController> _tutorialController;
};

} // namespace Quadrix
