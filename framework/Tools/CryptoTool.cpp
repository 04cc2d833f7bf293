/*
 * Passes cache texts to CryptoToolInternal together with the cipher values, which are read from
 * the current settings at each call.
 */
#include "framework/Tools/CryptoTool.h"

#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoToolInternal.h"

#include "engine/Io/Settings.h"

namespace VxCore::Tools {
std::string CryptoTool::Encrypt(std::string_view value) {
    return CryptoToolInternal::Encrypt(value, Parameters());
}

std::string CryptoTool::Decrypt(std::string_view value) {
    return CryptoToolInternal::Decrypt(value, Parameters());
}

CipherParameters CryptoTool::Parameters() {
    const auto& settings = Engine::Settings::Current();
    // The first missing setting is named in the error, which stops the call before any cipher
    // work.
    for (const char* key : {"cache_password", "cache_salt", "cache_iv"})
        if (!settings.Has(key)) throw CryptoError(std::string("cache cipher setting is missing: ") + key);
    return {settings.String("cache_password"), settings.String("cache_salt"), settings.String("cache_iv")};
}

} // namespace VxCore::Tools
