#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Text.h"
#include "engine/Scene/WithParts.h"

namespace VxCore::Localization {

struct TranslatableTextParts {
    Engine::Ref<Engine::Text> baseText;
};

// Sits on a text element whose text is a localization key and replaces it by
// its translation once, when created; a table that arrives later leaves it.
class TranslatableText final : public Engine::WithParts<Engine::Component, TranslatableTextParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TranslatableText>(*this);
    }

    void SetBaseText(Engine::Ref<Engine::Text> text) { _parts.baseText = text; }

protected:
    void Awake() override;
};

} // namespace VxCore::Localization
