#pragma once
#include <functional>
#include <string>
#include <vector>

// Interface texts as the screens ask for them.
namespace VxCore::Localization::Texts {

using Translator = std::function<std::string(const std::string& key)>;

// The text of a key in the interface language (LocalizationManager.GetTranslation: the key
// itself when the table has none), or what an installed translator says.
std::string Translate(const std::string& key);
// Replaces the lookup (tests); an empty one restores the localization manager.
void SetTranslator(Translator translator);

// The text with every "{i}" replaced by arguments[i].
std::string Format(std::string text, const std::vector<std::string>& arguments);

} // namespace VxCore::Localization::Texts
