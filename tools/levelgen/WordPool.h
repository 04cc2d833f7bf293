#pragma once
#include "tools/levelgen/Alphabet.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen {

// The words levels may use, in tiers: tier 0 from the first word file (the most
// common words), each further file one tier of rarer words. Only lower-case
// words of the alphabet of the allowed lengths that are not blocked are kept,
// each once.
class WordPool {
public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 10;

    struct Word {
        std::string text;    // UTF-8, as the word list has it (ё folded for Russian)
        std::string letters; // Alphabet codes
        int id = 0;          // position in the pool, over all tiers
    };

    explicit WordPool(const Alphabet& alphabet = Alphabet::For("en")) : _alphabet(alphabet) {}

    // One word a line; '#' lines are comments. Raises LevelGenError for a file
    // that is missing, unreadable or holds no usable word.
    void AddFile(const std::filesystem::path& file, const std::set<std::string, std::less<>>& blocked);
    // One lower-case word a line, '#' lines are comments; raises LevelGenError when unreadable.
    static std::set<std::string, std::less<>> ReadBlocklist(const std::filesystem::path& file);

    const Alphabet& GetAlphabet() const { return _alphabet; }
    int Tiers() const { return static_cast<int>(_tiers.size()); }
    int Size() const { return _size; }
    // Words of tiers 0 .. tiers-1 with a length in [minLength, maxLength] letters, in file order.
    std::vector<const Word*> Select(int tiers, int minLength, int maxLength) const;
    // The files of tiers 0 .. tiers-1, for messages.
    std::string Describe(int tiers) const;

private:
    const Alphabet& _alphabet;
    std::vector<std::vector<Word>> _tiers;
    std::vector<std::string> _files;
    std::set<std::string, std::less<>> _seen;
    int _size = 0;
};

} // namespace LevelGen
