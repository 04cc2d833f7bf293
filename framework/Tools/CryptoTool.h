#pragma once
#include "framework/Tools/CipherParameters.h"

#include <string>
#include <string_view>

namespace VxCore::Tools {

// Enciphers cache texts with the build's cipher settings (cache_password,
// cache_salt, cache_iv). Errors are raised as CryptoError.
class CryptoTool {
public:
    static std::string Encrypt(std::string_view value);
    static std::string Decrypt(std::string_view value);

    // The values in use, read from the current settings.
    static CipherParameters Parameters();
};

} // namespace VxCore::Tools
