#pragma once
#include <string>
#include <string_view>

namespace VxCore::Windows::SupportMail {

// Percent-encoding of a URL component: RFC 3986 unreserved characters stay, every other byte of the
// UTF-8 text becomes %XX.
std::string PercentEncode(std::string_view text);

// The name of the running operating system ("Linux", "Android", ...).
std::string OperatingSystemName();

// The mailto: URL of a support mail to address with the product's name as the subject and a body
// listing the system, the player's id and the version under the "do not delete" line.
std::string Url(const std::string& address, const std::string& productName, const std::string& userId,
                const std::string& version);

} // namespace VxCore::Windows::SupportMail
