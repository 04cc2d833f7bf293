#pragma once
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Tween/Sequence.h"
#include "game/GameplayStrategy/IQuadrixFieldView.h"
#include "game/GameplayStrategy/IQuadrixGameWindow.h"
#include "game/GameplayStrategy/IQuadrixGameplayServices.h"
#include "game/GameplayStrategy/IQuadrixLevelComplexityIndicator.h"
#include "game/GameplayStrategy/IQuadrixWordsView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quadrix::Testing {

// Board views without pixels: detached objects supply the transforms the fill animation moves.
class FakeLetterView : public IQuadrixLetterView {
public:
    explicit FakeLetterView(int index) : Index(index), _cell(Engine::GameObject::Make("cell")) {
        _cell->transform().SetLocalScale(0.5f);
        _cell->transform().SetPosition({10.f * index, 100});
    }
    int Index;
    int Errors = 0;
    void ShowError() override { ++Errors; }
    Engine::RectTransform& TextTransform() override { return _cell->transform(); }
    Engine::RectTransform& Transform() override { return _cell->transform(); }

private:
    std::unique_ptr<Engine::GameObject> _cell;
};

class FakeFieldView : public Engine::Object, public IQuadrixFieldView {
public:
    std::vector<std::unique_ptr<FakeLetterView>> Cells;
    LetterClickHandler Handler;
    int Inits = 0;
    bool CopyTaken = false;

    void StartInit(std::vector<LetterDataPtr> letters, std::int32_t, bool,
                   LetterClickHandler handler) override {
        ++Inits;
        Cells.clear();
        for (std::size_t i = 0; i < letters.size(); ++i)
            Cells.push_back(std::make_unique<FakeLetterView>(int(i)));
        Handler = std::move(handler);
    }
    IQuadrixLetterView* GetLetterView(const QuadrixGameplayProgressLetterData& letter) override {
        return static_cast<std::size_t>(letter.Index) < Cells.size() ? Cells[letter.Index].get() : nullptr;
    }
    Engine::GameObject* GetFieldCopy() override {
        CopyTaken = true;
        return nullptr;
    }
    void DoFinalAnimation(Engine::Tween::Sequence&, double) override {}

    std::vector<int> ErrorCells() const {
        std::vector<int> out;
        for (const auto& c : Cells)
            if (c->Errors) out.push_back(c->Index);
        return out;
    }
};

class FakeWordView : public IQuadrixWordView {
public:
    explicit FakeWordView(WordDataPtr word) : Word(std::move(word)) {
        for (std::size_t i = 0; i < Word->Length(); ++i)
            _copies.push_back(Engine::GameObject::Make("copy"));
    }
    WordDataPtr Word;
    bool LayoutDisabled = false;
    std::vector<Engine::Ref<Engine::RectTransform>> GetLettersCopies() override {
        std::vector<Engine::Ref<Engine::RectTransform>> out;
        for (auto& c : _copies) {
            c->SetActive(true);
            c->transform().SetLocalScale(1);
            out.emplace_back(&c->transform());
        }
        return out;
    }
    void DIsableLettersCopiesGroup() override { LayoutDisabled = true; }
    Engine::GameObject& Copy(std::size_t i) { return *_copies[i]; }

private:
    std::vector<std::unique_ptr<Engine::GameObject>> _copies;
};

class FakeWordsView : public Engine::Object, public IQuadrixWordsView {
public:
    std::vector<std::unique_ptr<FakeWordView>> Rows;
    WordClickHandler WordClick;
    std::function<void()> Left, Right;
    int Clears = 0;

    void Init(WordClickHandler word, std::function<void()> left, std::function<void()> right) override {
        WordClick = std::move(word), Left = std::move(left), Right = std::move(right);
    }
    void SetWords(const std::vector<WordDataPtr>& words) override {
        Rows.clear();
        for (const auto& w : words)
            Rows.push_back(std::make_unique<FakeWordView>(w));
    }
    void Clear() override {
        ++Clears;
        Rows.clear();
    }
    IQuadrixWordView* GetWordView(const QuadrixGameplayProgressWordData& word) override {
        for (auto& r : Rows)
            if (r->Word.get() == &word) return r.get();
        return nullptr;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& r : Rows)
            out.push_back(r->Word->Word);
        return out;
    }
};

class FakeComplexityIndicator : public Engine::Object, public IQuadrixLevelComplexityIndicator {
public:
    std::optional<LevelComplexity> Shown;
    void Init(LevelComplexity complexity) override { Shown = complexity; }
};

class FakeGameWindow : public Engine::Object, public IQuadrixGameWindow {
public:
    int Hidden = 0;
    void HiddenByWinWindow() override { ++Hidden; }
};

class FakeServices : public IQuadrixGameplayServices {
public:
    std::vector<std::string> Events;
    std::shared_ptr<QuadrixGameplayProgressData> WinRecord;
    void SendGameStart(std::int32_t attempts, bool newGame) override {
        Events.push_back((newGame ? "start " : "continue ") + std::to_string(attempts));
    }
    void SendGameFinish(std::int32_t attempts) override {
        Events.push_back("finish " + std::to_string(attempts));
    }
    void SendGameFailed(std::int32_t attempts) override {
        Events.push_back("failed " + std::to_string(attempts));
    }
    void SendGameExit(std::int32_t attempts) override {
        Events.push_back("exit " + std::to_string(attempts));
    }
    void SendHintUsed() override { ++HintsUsed; }
    int HintsUsed = 0;
    void ShowWinWindow(Engine::GameObject*, std::shared_ptr<QuadrixGameplayProgressData> gpd,
                       std::function<void()> openCallback) override {
        Events.push_back("win window");
        WinRecord = std::move(gpd);
        openCallback();
    }
};

} // namespace Quadrix::Testing
