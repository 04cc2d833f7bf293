#pragma once
#include "framework/Tools/CipherParameters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VxCore::Tools {

// AES-256-CBC (PKCS#7) with a key stretched from password and salt; the
// enciphered bytes travel as padded Base64. The output is a stored-file format:
// the same parameters always give the same bytes.
class CryptoToolInternal {
public:
    static constexpr int _iterations = 2;
    static constexpr int _keySize = 256; // bits
    static constexpr std::string_view _hash = "SHA1";

    static std::string Encrypt(std::string_view value, const CipherParameters& parameters);
    static std::string Decrypt(std::string_view value, const CipherParameters& parameters);

    // 32 key bytes: SHA-1 based stretching, extended past one hash with
    // decimal-prefixed blocks. Derived anew on every call.
    static std::array<std::uint8_t, _keySize / 8> DeriveKey(std::string_view password, std::string_view salt);

    static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
    // Standard alphabet, length a multiple of 4, "=" only as padding; spaces and line breaks are
    // skipped.
    static std::vector<std::uint8_t> FromBase64(std::string_view text);
};

} // namespace VxCore::Tools
