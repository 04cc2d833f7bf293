/*
 * Holds file contents in memory until Commit, which works in two passes: one writes temporaries,
 * the other renames them over their targets. Either pass removes the temporaries before it raises
 * an error.
 */
#include "tools/levelgen/FileSet.h"

#include "tools/levelgen/LevelGenError.h"

#include <fstream>

namespace LevelGen {
namespace {

// The suffix goes after the whole name: 1.json becomes 1.json.levelgen-tmp in the same folder, so
// the rename need not cross file systems.
std::filesystem::path TempFor(const std::filesystem::path& file) {
    auto t = file;
    t += ".levelgen-tmp";
    return t;
}

bool WriteOne(const std::filesystem::path& file, const std::string& content) {
    std::error_code ec;
    // The error is not read here: without the folder, the open below fails and the function
    // returns false.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so the stream state is read after it to catch late write errors.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

void FileSet::Add(std::filesystem::path file, std::string content) {
    _files.emplace_back(std::move(file), std::move(content));
}

void FileSet::Commit() const {
    const auto dropTemps = [this] {
        std::error_code ec;
        for (const auto& [file, _] : _files)
            std::filesystem::remove(TempFor(file), ec);
    };
    for (const auto& [file, content] : _files) {
        if (!WriteOne(TempFor(file), content)) {
            dropTemps();
            throw LevelGenError("cannot write " + file.string());
        }
    }
    for (const auto& [file, _] : _files) {
        std::error_code ec;
        std::filesystem::rename(TempFor(file), file, ec);
        if (ec) {
            dropTemps();
            throw LevelGenError("cannot move " + file.string() + " into place: " + ec.message());
        }
    }
}

} // namespace LevelGen
