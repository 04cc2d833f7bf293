#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Text.h"

namespace VxCore::Localization {

// Sits on a text element whose text is a localization key and replaces it by
// its translation once, when created; a table that arrives later leaves it.
class TranslatableText final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TranslatableText>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

    void SetBaseText(Engine::Ref<Engine::Text> text) { _baseText = text; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> _baseText;
};

} // namespace VxCore::Localization
