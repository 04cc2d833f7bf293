#pragma once
#include <functional>
#include <string>

// Interface texts of the game window and its dialogs.
namespace VxCore::Windows::GameWindowTexts {

using Translator = std::function<std::string(const std::string& key)>;

// LocalizationManager.GetTranslation, unless another translator is installed (tests); none restores it.
std::string Translate(const std::string& key);
void SetTranslator(Translator translator);

// The text with every "{0}" replaced by the argument.
std::string Format(std::string text, const std::string& argument);

} // namespace VxCore::Windows::GameWindowTexts
