/*
 * Checks names against a list of allowed characters, so slashes, spaces and non-ASCII bytes are
 * refused without being named.
 */
#include "framework/DataManager/ContentName.h"

#include <algorithm>

namespace VxCore {

namespace {
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
} // namespace

bool ContentName::IsSafe(std::string_view name) {
    if (name.empty() || name.size() > MaxLength) return false;
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

bool ContentName::IsSafeVersion(std::string_view version) {
    // Refusing a leading dot rules out "." and ".." as folder names, while "1.0" passes.
    if (version.empty() || version.size() > MaxLength || version.front() == '.') return false;
    return std::all_of(version.begin(), version.end(), [](char c) { return IsNameCharacter(c) || c == '.'; });
}

} // namespace VxCore
