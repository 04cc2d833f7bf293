#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen {

// The words levels may use, in tiers: tier 0 from the first word file (the most
// common words), each further file one tier of rarer words. Only lower-case
// a-z words of the allowed lengths that are not blocked are kept, each once.
class WordPool {
public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 8;

    // One word a line; '#' lines are comments. Raises LevelGenError for a file
    // that is missing, unreadable or holds no usable word.
    void AddFile(const std::filesystem::path& file, const std::set<std::string, std::less<>>& blocked);
    // One lower-case word a line, '#' lines are comments; raises LevelGenError when unreadable.
    static std::set<std::string, std::less<>> ReadBlocklist(const std::filesystem::path& file);
    static bool IsUsable(std::string_view word);

    int Tiers() const { return static_cast<int>(_tiers.size()); }
    // Words of tiers 0 .. tiers-1 with a length in [minLength, maxLength], in file order.
    std::vector<std::string_view> Select(int tiers, int minLength, int maxLength) const;
    // The files of tiers 0 .. tiers-1, for messages.
    std::string Describe(int tiers) const;

private:
    std::vector<std::vector<std::string>> _tiers;
    std::vector<std::string> _files;
    std::set<std::string, std::less<>> _seen;
};

} // namespace LevelGen
