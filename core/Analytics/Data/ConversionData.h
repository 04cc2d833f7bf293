#pragma once
#include "core/Platform/Analytics/AnalyticsValue.h"

#include <string>

namespace Ads::Data {

// The attribution data reported by the attribution service.
class ConversionData {
public:
    static inline const std::string MediaSourceParam = "media_source";

    void Init(Ostrel::Core::Platform::Analytics::AnalyticsParameters dictionary);
    std::string MediaSource() const;

    Ostrel::Core::Platform::Analytics::AnalyticsParameters m_conversionDataDictionary;
};

} // namespace Ads::Data
