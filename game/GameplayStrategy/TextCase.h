#pragma once
#include <string>
#include <string_view>

namespace Quadrix {

// Grid letters travel as UTF-8 but cells are counted by character, so the
// rules work on code points. Invalid bytes decode to U+FFFD one byte each.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

// Upper case of one character (Latin, Greek and Cyrillic letters; anything
// else is returned unchanged), so upper-casing never changes the length.
char32_t ToUpperChar(char32_t c);
std::string ToUpperUtf8(std::string_view text);

} // namespace Quadrix
