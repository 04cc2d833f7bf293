/*
 * Uses the element's current text as the key, so a key with no translation simply remains on
 * screen.
 */
#include "framework/Localization/TranslatableText.h"

#include "engine/Scene/GameObject.h"
#include "framework/Localization/LocalizationManager.h"

namespace VxCore::Localization {

void TranslatableText::Awake() {
    // A text bound beforehand wins over the one on this object.
    if (!_parts.baseText) _parts.baseText = gameObject().GetComponent<Engine::Text>();
    if (_parts.baseText)
        _parts.baseText->SetText(LocalizationManager::GetTranslation(_parts.baseText->GetText()));
}

} // namespace VxCore::Localization
