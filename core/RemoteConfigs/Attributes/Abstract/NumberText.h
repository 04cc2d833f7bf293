#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Invariant-culture number reading shared by the remote-field parsers.
namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract::NumberText {

// Without the white space that number parsing skips (tab to carriage return, space).
std::string_view Trim(std::string_view text);
// Optional sign, decimal digits, surrounding white space; nothing outside 32 bits.
std::optional<std::int32_t> ParseInt32(std::string_view text);
// Sign, digits with "," group separators, "." fraction, exponent, surrounding white space.
std::optional<float> ParseFloat(std::string_view text);

} // namespace Modules::Core::Scripts::RemoteConfigs::Attributes::Abstract::NumberText
