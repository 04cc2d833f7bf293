// A cache file as found on disk: Base64, deciphered, then read as a pack and as texts.
#include "framework/DataManager/LevelPackReader.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoToolInternal.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const VxCore::Tools::CipherParameters parameters{"fuzz-password", "fuzz-salt-16char",
                                                            "fuzz-vector-16ch"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto plain = VxCore::Tools::CryptoToolInternal::Decrypt(text, parameters);
        VxCore::LevelPackReader::Parse(plain);
        VxCore::Localization::LocalizationData::FromJson(plain);
    } catch (const VxCore::Tools::CryptoError&) {
        // Unreadable cache files are expected; the cache falls back to the next source.
    }
    return 0;
}
