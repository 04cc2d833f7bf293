#include "framework/Localization/TranslatableText.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "framework/Localization/LocalizationManager.h"

namespace VxCore::Localization {

void TranslatableText::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_baseText); }

void TranslatableText::Awake() {
    if (!_baseText) _baseText = gameObject().GetComponent<Engine::Text>();
    if (_baseText) _baseText->SetText(LocalizationManager::GetTranslation(_baseText->GetText()));
}

} // namespace VxCore::Localization
