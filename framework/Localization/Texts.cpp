/*
 * Gives screens their texts by key and fills in numbered placeholders. An installed translator
 * takes the place of the localization manager until an empty one is set.
 */
#include "framework/Localization/Texts.h"

#include "framework/Localization/LocalizationManager.h"

namespace VxCore::Localization::Texts {
namespace {
// A function-local static is constructed on first use, so code running during static
// initialisation can already use it.
Translator& Current() {
    static Translator translator;
    return translator;
}
} // namespace

std::string Translate(const std::string& key) {
    return Current() ? Current()(key) : LocalizationManager::GetTranslation(key);
}

void SetTranslator(Translator translator) { Current() = std::move(translator); }

std::string Format(std::string text, const std::vector<std::string>& arguments) {
    // "{0} of {1}" with "3" and "5" becomes "3 of 5". Repeated placeholders are all filled, and
    // one without a matching argument stays in the text.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Past each replacement, so an argument holding "{0}" is not replaced again.
        for (auto pos = text.find(placeholder); pos != std::string::npos;
             pos = text.find(placeholder, pos + arguments[i].size()))
            text.replace(pos, placeholder.size(), arguments[i]);
    }
    return text;
}

} // namespace VxCore::Localization::Texts
