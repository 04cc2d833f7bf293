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

    // The values in use: set explicitly, else read from the current settings.
    static CipherParameters Parameters();
    static void SetParameters(CipherParameters parameters);
    static void ResetParameters();
};

} // namespace VxCore::Tools
