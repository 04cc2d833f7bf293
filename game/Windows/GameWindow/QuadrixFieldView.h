#pragma once
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "game/GameplayStrategy/IQuadrixFieldView.h"
#include "game/Windows/GameWindow/QuadrixLetterStyles.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Quadrix {

class QuadrixLetterView;

// The grid: lays out one cell view per cell entry inside a square content rect.
class QuadrixFieldView : public Engine::Component, public IQuadrixFieldView {
public:
    // Cell side and grid side for a grid of side n within maxFieldSize, with space between cells.
    struct Layout {
        float CellSize, GridSize;
    };
    static Layout ComputeLayout(std::int32_t n, float maxFieldSize, float maxCellSize, float space);

    QuadrixFieldView() = default;
    QuadrixFieldView(const QuadrixFieldView& other);
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixFieldView>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    // Template wiring: the content rect, its opacity group and the template cell.
    void SetParts(Engine::RectTransform& content, Engine::CanvasGroup& contentCanvasGroup,
                  QuadrixLetterView& templateCell);
    void SetSizes(float maxFieldSize, float maxCellSize, float space);
    void SetStyles(const QuadrixLetterStyles& styles) { _QuadrixLetterStyles = styles; }

    void StartInit(std::vector<LetterDataPtr> letters, std::int32_t fieldSize, bool tutorial,
                   LetterClickHandler letterClickHandler) override;
    IQuadrixLetterView* GetLetterView(const QuadrixGameplayProgressLetterData& letterData) override;
    GridCopy GetFieldCopy() override;
    void DoFinalAnimation(Engine::Tween::Sequence& sequence, double atTime) override;

    float CellSize() const { return _cellSize; }
    // The cell view showing cell index (harness taps), none when it is not laid out.
    QuadrixLetterView* CellView(std::int32_t index) const;
    Engine::RectTransform* Content() const { return _content.Get(); }

private:
    Engine::Routine InitRoutine(std::vector<LetterDataPtr> letters, std::int32_t fieldSize,
                                LetterClickHandler letterClickHandler);
    QuadrixLetterView& CellViewAt(std::size_t i);

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::CanvasGroup> _contentCanvasGroup;
    std::vector<Engine::Ref<QuadrixLetterView>> _letters;
    QuadrixLetterStyles _QuadrixLetterStyles;
    float _maxFieldSize = 340;
    float _maxCellSize = 64;
    float _space = 6;
    float _cellSize = 0;
    std::size_t _shown = 0;
};

} // namespace Quadrix
