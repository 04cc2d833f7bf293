// Interface texts: the server's plain table and the stored {"data", "timestamp"} record.
#include "framework/Localization/LocalizationData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VxCore::Localization::LocalizationData;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto table = LocalizationData::ParseTable(text)) LocalizationData(std::move(*table), 0).ToJson();
    if (auto stored = LocalizationData::FromJson(text)) LocalizationData::FromJson(stored->ToJson());
    return 0;
}
