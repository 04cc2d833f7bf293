#pragma once
#include <string>

// Interface texts of the menu windows.
namespace VxCore::Windows::MenuTexts {

// The text of a localization key in the interface language (the key itself when it has none).
std::string Translate(const std::string& key);

// The text with every "{0}" replaced by the argument.
std::string Format(std::string text, const std::string& argument);

} // namespace VxCore::Windows::MenuTexts
