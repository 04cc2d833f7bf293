#include "framework/DataManager/ContentName.h"

#include <algorithm>

namespace VxCore {

bool ContentName::IsSafe(std::string_view name) {
    if (name.empty() || name.size() > MaxLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace VxCore
