// Level-pack text from the server or the cache: read, turn into records, validate.
#include "framework/DataManager/LevelPackReader.h"
#include "game/Data/QuadrixPackRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto entries =
        VxCore::LevelPackReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!entries) return 0;
    for (auto& entry : *entries) {
        const std::string key = entry.key;
        auto record = Quadrix::QuadrixPackRecords::FromPackEntry(std::move(entry));
        if (record) record->Normalize(key);
    }
    return 0;
}
