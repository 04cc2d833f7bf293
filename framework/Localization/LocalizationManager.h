#pragma once
#include "framework/Localization/ILocalizationSource.h"
#include "framework/Localization/LocalizationData.h"

#include <optional>
#include <string>
#include <vector>

namespace VxCore::Localization {

// The interface texts: picks the interface language once ("ru" on a Russian
// device when the application offers it, else "en"), has the content cache
// deliver its table (cached or built-in first, then fresh) and answers lookups.
class LocalizationManager {
public:
    // languages: the application's interface languages as codes ("en", "ru");
    // none when the configuration gives no list. content: the content cache, which delivers the table.
    static void Init(const std::optional<std::vector<std::string>>& languages, ILocalizationSource& content);
    // The text of the key in the table in use; the key itself when there is none.
    static std::string GetTranslation(const std::string& key);

    static std::string ChooseLanguage(const std::optional<std::vector<std::string>>& languages);
    static const std::optional<LocalizationData>& Data();
    // Drops the table in use (tests, a relaunch in the same process).
    static void Reset();
};

} // namespace VxCore::Localization
