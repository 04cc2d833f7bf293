/*
 * Loads word lists into tiers and hands out words by tier and length. Each AddFile call adds one
 * tier, so files must be added from common to rare, and a word stays in the first tier that
 * brought it. _seen and _size span all tiers, which keeps words unique and ids running on from
 * file to file.
 */
#include "tools/levelgen/WordPool.h"

#include "tools/levelgen/LevelGenError.h"

#include <fstream>

namespace LevelGen {
namespace {

std::string Trimmed(std::string line) {
    // Also strips the carriage return that getline leaves on lines with Windows endings.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

// Lines of a text file without comments and blank lines; none when it can't be opened.
bool ReadLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    std::error_code ec;
    // The error_code overload reports a missing path as false instead of throwing; directories are
    // refused too.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(std::move(line));
        // Tested after trimming, so an indented '#' line is a comment as well.
        if (!line.empty() && line[0] != '#') lines.push_back(std::move(line));
    }
    // Reaching the end of the file sets only eof and fail; bad means a real read error.
    return !in.bad();
}

} // namespace

std::set<std::string, std::less<>> WordPool::ReadBlocklist(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) throw LevelGenError("blocklist " + file.string() + ": cannot be read");
    return {lines.begin(), lines.end()};
}

void WordPool::AddFile(const std::filesystem::path& file, const std::set<std::string, std::less<>>& blocked) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines))
        throw LevelGenError("word file " + file.string() + ": missing or unreadable");
    if (lines.empty()) throw LevelGenError("word file " + file.string() + ": empty");
    std::vector<Word> words;
    for (auto& w : lines) {
        std::string letters = _alphabet.Encode(w);
        // Counts alphabet codes, not UTF-8 bytes, so a Cyrillic letter counts once.
        const auto length = static_cast<int>(letters.size());
        if (length < MinLength || length > MaxLength) continue;
        // Folded spellings (ёж, еж) are one word on the grid.
        std::string text = _alphabet.Decode(letters);
        // Both spellings are checked, so blocking еж also drops ёж. The insert comes last, so that
        // only words really kept enter _seen.
        if (blocked.contains(w) || blocked.contains(text) || !_seen.insert(text).second) continue;
        words.push_back({std::move(text), std::move(letters), _size++});
    }
    // In this case _seen and _size are unchanged, and no tier is added.
    if (words.empty())
        throw LevelGenError(
            "word file " + file.string() + ": no usable word (lower-case letters of the alphabet, " +
            std::to_string(MinLength) + "-" + std::to_string(MaxLength) + " letters, not blocked)");
    _tiers.push_back(std::move(words));
    // Grows in step with _tiers, so one index serves both.
    _files.push_back(file.string());
}

// The pointers lead into the pool's own tiers, so the pool must outlive them. A tier count beyond
// those loaded is cut to what exists.
std::vector<const WordPool::Word*> WordPool::Select(int tiers, int minLength, int maxLength) const {
    std::vector<const Word*> out;
    for (int t = 0; t < tiers && t < Tiers(); ++t)
        for (const auto& w : _tiers[t])
            if (static_cast<int>(w.letters.size()) >= minLength &&
                static_cast<int>(w.letters.size()) <= maxLength)
                out.push_back(&w);
    return out;
}

std::string WordPool::Describe(int tiers) const {
    std::string s;
    for (int t = 0; t < tiers && t < Tiers(); ++t)
        s += (s.empty() ? "" : ", ") + _files[t];
    return s;
}

} // namespace LevelGen
