/*
 * Gives the menu windows their texts through a lookup that can be replaced, and fills in
 * placeholders.
 */
#include "framework/Windows/Menu/MenuTexts.h"

#include "framework/Localization/LocalizationManager.h"

namespace VxCore::Windows::MenuTexts {
namespace {
Translator& Current() {
    // Created on first use and shared by all later calls; it starts empty, which selects
    // LocalizationManager.
    static Translator translator;
    return translator;
}
} // namespace

std::string Translate(const std::string& key) {
    return Current() ? Current()(key) : Localization::LocalizationManager::GetTranslation(key);
}

void SetTranslator(Translator translator) { Current() = std::move(translator); }

std::string Format(std::string text, const std::string& argument) {
    static const std::string Placeholder = "{0}";
    // The search resumes behind the inserted argument, so a "{0}" inside the argument is kept and
    // cannot loop forever. "Level {0}" with "12" becomes "Level 12", searched on from position 8.
    for (auto pos = text.find(Placeholder); pos != std::string::npos;
         pos = text.find(Placeholder, pos + argument.size()))
        text.replace(pos, Placeholder.size(), argument);
    return text;
}

} // namespace VxCore::Windows::MenuTexts
