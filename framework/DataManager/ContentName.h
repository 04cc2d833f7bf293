#pragma once
#include <string_view>

namespace VxCore {

// Language codes and image ids become file names and URL parts, so only
// [A-Za-z0-9_-], 1 to 64 characters, is accepted: nothing can leave the cache
// folder or reshape an address.
class ContentName {
public:
    static constexpr std::size_t MaxLength = 64;
    static bool IsSafe(std::string_view name);
    // A content version ("1.0"): the same characters plus dots, never first.
    static bool IsSafeVersion(std::string_view version);
};

} // namespace VxCore
