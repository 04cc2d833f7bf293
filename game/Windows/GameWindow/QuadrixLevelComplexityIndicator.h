/*
 * Declares the badge component and the scene parts it drives. SetParts, SetColors and
 * SetTranslator prepare it, then Init shows or hides it. The translator is consulted at that
 * moment, so setting it later does not change a label already shown.
 */
#pragma once
#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"
#include "game/GameplayStrategy/IQuadrixLevelComplexityIndicator.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Graphic;
class Text;
} // namespace Engine

namespace Quadrix {

// Held as Refs, so a part destroyed elsewhere reads as empty and Show skips it.
struct QuadrixLevelComplexityIndicatorParts {
    Engine::Ref<Engine::GameObject> content;
    std::vector<Engine::Ref<Engine::Graphic>> coloredElements;
    Engine::Ref<Engine::Text> text;
};

// The difficulty badge: hidden for easy levels, tinted and labelled for hard ones.
class QuadrixLevelComplexityIndicator
    : public Engine::WithParts<Engine::Component, QuadrixLevelComplexityIndicatorParts>,
      public IQuadrixLevelComplexityIndicator {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    QuadrixLevelComplexityIndicator() = default;
    // A plain member copy is enough because the badge holds no subscriptions or bound entry.
    QuadrixLevelComplexityIndicator(const QuadrixLevelComplexityIndicator& other) = default;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<QuadrixLevelComplexityIndicator>(*this);
    }

    void SetParts(Engine::GameObject& content, Engine::Text& text,
                  std::vector<Engine::Graphic*> coloredElements);
    void SetColors(Engine::Color hardColor, Engine::Color veryHardColor);
    // Texts of "hard" and "veryhard" (LocalizationManager.GetTranslation); the key itself until set.
    void SetTranslator(Translator translator) { _translate = std::move(translator); }

    void Init(LevelComplexity complexity) override;

private:
    void Show(const std::string& key, Engine::Color tint);

    // Used until SetColors replaces them; the first tints Hard, the second VeryHard.
    Engine::Color _hardColor = *Engine::Color::FromHex("#FF9F0A");
    Engine::Color _veryHardColor = *Engine::Color::FromHex("#FF453A");
    Translator _translate;
};

} // namespace Quadrix
