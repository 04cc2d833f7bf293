#include "framework/Windows/Menu/MenuTexts.h"

namespace VxCore::Windows::MenuTexts {

std::string Translate(const std::string& key) { return key; }

std::string Format(std::string text, const std::string& argument) {
    static const std::string Placeholder = "{0}";
    for (auto pos = text.find(Placeholder); pos != std::string::npos;
         pos = text.find(Placeholder, pos + argument.size()))
        text.replace(pos, Placeholder.size(), argument);
    return text;
}

} // namespace VxCore::Windows::MenuTexts
