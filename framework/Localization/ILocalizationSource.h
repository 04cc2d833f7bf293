#pragma once
#include "framework/Localization/LocalizationData.h"

#include <functional>
#include <string>

namespace VxCore::Localization {

// Where the interface texts come from: the content cache delivers a language's table, cached or
// built-in first and then fresh from the server.
class ILocalizationSource {
public:
    using LocalizationCallback = std::function<void(const LocalizationData&)>;

    virtual ~ILocalizationSource() = default;
    virtual void GetLocalization(std::string lang, LocalizationCallback callback) = 0;
};

} // namespace VxCore::Localization
