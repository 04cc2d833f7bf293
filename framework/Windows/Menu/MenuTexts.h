#pragma once
#include <functional>
#include <string>

// Interface texts of the menu windows.
namespace VxCore::Windows::MenuTexts {

using Translator = std::function<std::string(const std::string& key)>;

// The text of a localization key in the interface language (the key itself when it has none).
std::string Translate(const std::string& key);
// Replaces the lookup (tests); empty restores LocalizationManager::GetTranslation.
void SetTranslator(Translator translator);

// The text with every "{0}" replaced by the argument.
std::string Format(std::string text, const std::string& argument);

} // namespace VxCore::Windows::MenuTexts
