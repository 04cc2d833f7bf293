#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen {

class Rng;

// The letters a language's grids are made of. The generator works on letter
// codes 1..Size() (one byte a letter, 0 = no letter) and turns them into
// UTF-8 only for the records. Russian folds Ё into Е: one letter on the grid,
// as printed word-search puzzles do, and no player has to tell them apart.
class Alphabet {
public:
    static constexpr int MaxLetters = 32;

    // "en": a-z; "ru": а-я without ё. Raises LevelGenError for any other language.
    static const Alphabet& For(std::string_view lang);

    int Size() const { return static_cast<int>(_letters.size()); }
    // Codes of a lower-case UTF-8 word (ё read as е for Russian); empty when a
    // character is not a letter of this alphabet.
    std::string Encode(std::string_view word) const;
    std::string Decode(std::string_view codes) const;
    // A random letter, as often as letters occur in running text.
    std::uint8_t FrequentLetter(Rng& rng) const;

private:
    Alphabet(std::u32string letters, std::vector<int> weights, std::u32string folds);

    std::u32string _letters;   // code k is _letters[k - 1]
    std::vector<int> _weights; // per letter, per 10,000 letters of text
    int _totalWeight = 0;
    std::u32string _folds; // pairs: a character, the letter it is read as
};

} // namespace LevelGen
