#include "game/GameplayStrategy/TextCase.h"

#include <algorithm>

namespace Quadrix {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Length of the sequence that the lead byte announces, 0 when it is no lead byte.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Blocks where upper and lower case alternate, upper case on the even code point.
bool InEvenUpperPairs(char32_t c) {
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
           (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F) ||
           (c >= 0x1E00 && c <= 0x1EFF);
}

// The same with upper case on the odd code point.
bool InOddUpperPairs(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE);
}

// Calls visit with each code point of text, U+FFFD for each invalid byte.
template <typename Visit> void ForEachCodePoint(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            visit(lead);
            ++i;
            continue;
        }
        bool valid = length > 0 && i + length <= text.size();
        char32_t c = valid ? (lead & (0x7F >> length)) : 0;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        if (valid && !overlong && !surrogate && c <= 0x10FFFF) {
            visit(c);
            i += length;
        } else {
            visit(Replacement);
            ++i;
        }
    }
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t c) { out.push_back(c); });
    return out;
}

std::size_t CountUtf8(std::string_view text) {
    if (IsAscii(text)) return text.size();
    std::size_t count = 0;
    ForEachCodePoint(text, [&count](char32_t) { ++count; });
    return count;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

char32_t ToUpperChar(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    if (c == 0x00B5) return 0x039C;                                   // micro sign
    if ((c >= 0x00E0 && c <= 0x00FE) && c != 0x00F7) return c - 0x20; // Latin-1 letters
    if (c == 0x00FF) return 0x0178;                                   // y with diaeresis
    if (c == 0x0131) return 'I';                                      // dotless i
    if (c == 0x017F) return 'S';                                      // long s
    if (InEvenUpperPairs(c)) return c & ~char32_t{1};
    if (InOddUpperPairs(c)) return (c & 1) ? c : c - 1;
    if (c == 0x03C2) return 0x03A3;                  // final sigma
    if (c >= 0x03B1 && c <= 0x03CB) return c - 0x20; // Greek
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20; // Cyrillic а-я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50; // Cyrillic ѐ-џ
    if (c == 0x04CF) return 0x04C0;                  // palochka
    return c;
}

std::string ToUpperUtf8(std::string_view text) {
    std::string out(text);
    ToUpperUtf8InPlace(out);
    return out;
}

void ToUpperUtf8InPlace(std::string& text) {
    // One pass for ASCII text; the first other byte sends the whole text through the decoder (the
    // letters already raised stay as they are).
    for (char& c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::string out;
            out.reserve(text.size());
            ForEachCodePoint(text, [&out](char32_t code) { AppendUtf8(out, ToUpperChar(code)); });
            text = std::move(out);
            return;
        }
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    }
}

} // namespace Quadrix
