/*
 * Builds the mailto: link for a support mail. Url puts together a body with the system name, user
 * id and version, then percent-encodes subject and body, so that their spaces, line breaks and &
 * signs cannot break up the query.
 */
#include "framework/Windows/Menu/SupportMail.h"

#include <sys/utsname.h>

namespace VxCore::Windows::SupportMail {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
} // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    // The worst case is three characters for each input byte.
    encoded.reserve(text.size() * 3);
    for (const char ch : text) {
        // A plain char may be signed; a byte such as 0xE2 would then be negative and index before
        // the start of Hex.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            encoded += ch;
            continue;
        }
        encoded += '%';
        // The high four bits come first: 0xE2 gives 14 and 2, hence %E2.
        encoded += Hex[c >> 4];
        encoded += Hex[c & 0xF];
    }
    return encoded;
}

std::string OperatingSystemName() {
#if defined(__ANDROID__)
    return "Android";
#else
    utsname name{};
    if (uname(&name) == 0 && name.sysname[0] != '\0') return name.sysname;
    return "Unknown";
#endif
}

std::string Url(const std::string& address, const std::string& productName, const std::string& userId,
                const std::string& version) {
    // The bytes E2 80 94 are a long dash in UTF-8.
    const std::string body = "\n\n\xE2\x80\x94- Do not delete \xE2\x80\x94-\nOS: " + OperatingSystemName() +
                             "\nUser ID: " + userId + "\nApp Version: " + version + "\n";
    return "mailto:" + address + "?subject=" + PercentEncode(productName) + "&body=" + PercentEncode(body);
}

} // namespace VxCore::Windows::SupportMail
