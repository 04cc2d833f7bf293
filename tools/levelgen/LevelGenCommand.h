#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace LevelGen {

// The levelgen command line and its run: generate the levels of a language,
// check every record, and write each pack as plain JSON for the content server
// and as an enciphered built-in copy.
struct LevelGenCommand {
    std::string lang = "en";
    std::string version = "1.0";
    std::vector<std::filesystem::path> wordFiles; // most common words first
    std::optional<std::filesystem::path> blocklist;
    std::optional<std::filesystem::path> settings; // cache cipher values; default the built-in settings
    int packs = 0;
    std::uint64_t seed = 1;
    std::filesystem::path out;

    static constexpr const char* Usage =
        "usage: levelgen --lang en|ru --words FILE [--words FILE ...] --packs N --seed S --out DIR\n"
        "                [--version V] [--blocklist FILE] [--settings FILE]\n"
        "Writes DIR/QX/<LANG>/<V>/<n>.json (content server) and DIR/levels/<lang>/<V>/<n>.vxl\n"
        "(enciphered built-in copies), 100 levels a pack. Later --words files hold rarer words,\n"
        "used by the harder levels. Each pack comes from the seed and its number alone.\n";

    // Raises LevelGenError on a bad command line.
    static LevelGenCommand Parse(const std::vector<std::string>& args);
    // Raises LevelGenError; writes nothing unless every pack is sound. Progress goes to `log`.
    void Run(std::ostream& log) const;
};

} // namespace LevelGen
