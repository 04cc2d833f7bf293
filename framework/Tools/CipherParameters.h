#pragma once
#include <string>

namespace VxCore::Tools {

// The build's cache cipher values; files enciphered under one set can only be
// read back with the same set.
struct CipherParameters {
    std::string password;
    std::string salt;   // ASCII
    std::string vector; // ASCII, one AES block (16 characters)
};

} // namespace VxCore::Tools
