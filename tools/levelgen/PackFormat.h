#pragma once
#include "tools/levelgen/GeneratedLevel.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace LevelGen {

// The level-pack file: a JSON object of level key -> record in play order, one
// level a line so packs diff well, and where its copies go.
class PackFormat {
public:
    static constexpr int LevelsPerPack = 100;

    static std::string Write(std::span<const GeneratedLevel> levels);
    // Reads `text` back with the game's pack readers and checks every record with the
    // game's record validation and the generator's own rules, and that it reads back as
    // `levels`. The first fault, none when the pack is sound.
    static std::optional<std::string> Verify(std::string_view text, std::span<const GeneratedLevel> levels);

    // Under the content server root: QX/<LANG>/<version>/<pack>.json.
    static std::filesystem::path ServerFile(std::string_view lang, std::string_view version, int pack);
    // Under the built-in asset folder: levels/<lang>/<version>/<pack>.vxl.
    static std::filesystem::path BuiltInFile(std::string_view lang, std::string_view version, int pack);
    static std::string LevelKey(std::string_view lang, int index);
};

} // namespace LevelGen
