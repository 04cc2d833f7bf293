/*
 * Translates between UTF-8 words and one-byte letter codes, and draws random letters by their
 * frequency. For picks one of two shared alphabets; a code is the letter's position in it plus
 * one, which keeps 0 free for no letter.
 */
#include "tools/levelgen/Alphabet.h"

#include "game/GameplayStrategy/TextCase.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/Rng.h"

#include <numeric>

namespace LevelGen {

Alphabet::Alphabet(std::u32string letters, std::vector<int> weights, std::u32string folds)
    : _letters(std::move(letters)), _weights(std::move(weights)),
      _totalWeight(std::accumulate(_weights.begin(), _weights.end(), 0)), _folds(std::move(folds)) {}

const Alphabet& Alphabet::For(std::string_view lang) {
    // Built once at first use and alive until the program ends, so callers may keep the reference.
    // Weights stand in the same order as the letters.
    static const Alphabet latin(U"abcdefghijklmnopqrstuvwxyz",
                                {817, 149, 278, 425, 1270, 223, 202, 609, 697, 15,  77, 403, 241,
                                 675, 751, 193, 10,  599,  633, 906, 276, 98,  236, 15, 197, 7},
                                U"");
    static const Alphabet cyrillic(U"абвгдежзийклмнопрстуфхцчшщъыьэюя",
                                   {801, 159, 454, 170,  298, 849, 94,  165, 735, 121, 349,
                                    440, 321, 670, 1097, 281, 473, 547, 626, 262, 26,  97,
                                    48,  144, 73,  36,   4,   190, 174, 32,  64,  201},
                                   U"ёе");
    if (lang == "en") return latin;
    if (lang == "ru") return cyrillic;
    throw LevelGenError("no alphabet for language \"" + std::string(lang) + "\" (en, ru)");
}

std::string Alphabet::Encode(std::string_view word) const {
    std::string codes;
    for (char32_t c : Quadrix::DecodeUtf8(word)) {
        // Folding comes before the look-up, since ё has no code of its own. An empty fold list
        // skips the loop.
        for (std::size_t f = 0; f + 1 < _folds.size(); f += 2)
            if (c == _folds[f]) c = _folds[f + 1];
        const auto at = _letters.find(c);
        // One foreign character drops the whole word, not just that character.
        if (at == std::u32string::npos) return {};
        codes += static_cast<char>(at + 1);
    }
    return codes;
}

std::string Alphabet::Decode(std::string_view codes) const {
    std::string text;
    // Codes must lie in 1 to Size(); there is no check, and 0 has no letter.
    for (const char c : codes)
        Quadrix::AppendUtf8(text, _letters[static_cast<std::uint8_t>(c) - 1]);
    return text;
}

std::uint8_t Alphabet::FrequentLetter(Rng& rng) const {
    // Walks the weights as adjoining ranges: in the Latin alphabet r = 900 is past a's 817, leaves
    // 83, and falls within b's 149, giving code 2.
    int r = static_cast<int>(rng.Below(static_cast<std::uint32_t>(_totalWeight)));
    for (std::size_t i = 0; i < _weights.size(); ++i) {
        if (r < _weights[i]) return static_cast<std::uint8_t>(i + 1);
        r -= _weights[i];
    }
    return 1;
}

} // namespace LevelGen
