#pragma once
#include <stdexcept>

namespace VxCore::Tools {

// Raised when a text can't be enciphered or deciphered (bad Base64, wrong
// block length, wrong padding after deciphering, bad cipher parameters).
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace VxCore::Tools
