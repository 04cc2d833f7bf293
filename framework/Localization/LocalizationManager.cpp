/*
 * Keeps one table of texts for the whole process. Init chooses the language and asks the source
 * for its table; each delivery replaces the table, and lookups before the first one return the
 * key.
 */
#include "framework/Localization/LocalizationManager.h"

#include "framework/Localization/LocaleTool.h"

#include <algorithm>

namespace VxCore::Localization {
namespace {
std::optional<LocalizationData> g_data;
} // namespace

std::string LocalizationManager::ChooseLanguage(const std::optional<std::vector<std::string>>& languages) {
    // Russian needs both the device language and an application list containing "ru"; with no list
    // even a Russian device gets "en".
    const bool russian = Tools::LocaleTool::GetLocale() == "ru";
    if (russian && languages && std::find(languages->begin(), languages->end(), "ru") != languages->end())
        return "ru";
    return "en";
}

void LocalizationManager::Init(const std::optional<std::vector<std::string>>& languages,
                               ILocalizationSource& content) {
    // The callback captures nothing and writes to the global, so it can run again later, when
    // fresh texts follow the cached ones.
    content.GetLocalization(ChooseLanguage(languages), [](const LocalizationData& data) { g_data = data; });
}

std::string LocalizationManager::GetTranslation(const std::string& key) {
    if (!g_data) return key;
    const auto it = g_data->Data.find(key);
    return it == g_data->Data.end() ? key : it->second;
}

const std::optional<LocalizationData>& LocalizationManager::Data() { return g_data; }

void LocalizationManager::Reset() { g_data.reset(); }

} // namespace VxCore::Localization
