#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Quadrix {

// Grid letters travel as UTF-8 but cells are counted by character, so the
// rules work on code points. Invalid bytes decode to U+FFFD one byte each.
std::u32string DecodeUtf8(std::string_view text);
// The number of characters DecodeUtf8 gives, without building them.
std::size_t CountUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

// Upper case of one character (Latin, Greek and Cyrillic letters; anything
// else is returned unchanged), so upper-casing never changes the length.
char32_t ToUpperChar(char32_t c);
std::string ToUpperUtf8(std::string_view text);
// The same on the text itself, without a copy where every byte stays in place (ASCII text).
void ToUpperUtf8InPlace(std::string& text);

} // namespace Quadrix
