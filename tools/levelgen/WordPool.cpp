#include "tools/levelgen/WordPool.h"

#include "tools/levelgen/LevelGenError.h"

#include <fstream>

namespace LevelGen {
namespace {

std::string Trimmed(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

// Lines of a text file without comments and blank lines; none when it can't be opened.
bool ReadLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(std::move(line));
        if (!line.empty() && line[0] != '#') lines.push_back(std::move(line));
    }
    return !in.bad();
}

} // namespace

bool WordPool::IsUsable(std::string_view word) {
    if (word.size() < MinLength || word.size() > MaxLength) return false;
    for (const char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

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
    std::vector<std::string> words;
    for (auto& w : lines) {
        if (!IsUsable(w) || blocked.contains(w) || _seen.contains(w)) continue;
        _seen.insert(w);
        words.push_back(std::move(w));
    }
    if (words.empty())
        throw LevelGenError("word file " + file.string() + ": no usable word (lower-case a-z, " +
                            std::to_string(MinLength) + "-" + std::to_string(MaxLength) +
                            " letters, not blocked)");
    _tiers.push_back(std::move(words));
    _files.push_back(file.string());
}

std::vector<std::string_view> WordPool::Select(int tiers, int minLength, int maxLength) const {
    std::vector<std::string_view> out;
    for (int t = 0; t < tiers && t < Tiers(); ++t)
        for (const auto& w : _tiers[t])
            if (static_cast<int>(w.size()) >= minLength && static_cast<int>(w.size()) <= maxLength)
                out.push_back(w);
    return out;
}

std::string WordPool::Describe(int tiers) const {
    std::string s;
    for (int t = 0; t < tiers && t < Tiers(); ++t)
        s += (s.empty() ? "" : ", ") + _files[t];
    return s;
}

} // namespace LevelGen
