#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace LevelGen {

// Files that are written together: every file first goes to a temporary file
// beside its target, and only when all of them are written are they renamed
// into place, so a failure leaves no partial pack behind.
class FileSet {
public:
    void Add(std::filesystem::path file, std::string content);
    // Raises LevelGenError naming the file that could not be written.
    void Commit() const;
    const std::vector<std::pair<std::filesystem::path, std::string>>& Files() const { return _files; }

private:
    std::vector<std::pair<std::filesystem::path, std::string>> _files;
};

} // namespace LevelGen
