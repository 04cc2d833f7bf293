#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files and folders. Failures are logged and reported by the return value;
// nothing here throws.
namespace Engine::Files {

using Path = std::filesystem::path;

// Persistent, writable folder of the player's data (--data-dir). Default:
// $XDG_DATA_HOME/quadrix, else ~/.local/share/quadrix.
const Path& DataDir();
void SetDataDir(Path dir);
Path DefaultDataDir();

// Read-only built-in assets (--assets-dir). Default: the content/ folder found
// next to or above the executable (build trees and installs alike), else the
// QUADRIX_ASSETS_DIR compile definition when the build sets one, else ./content.
const Path& AssetsDir();
void SetAssetsDir(Path dir);
Path DefaultAssetsDir();

bool Exists(const Path& path);
bool IsFile(const Path& path);

// Reads are capped so that a huge or endless file (a device, a FIFO) can't exhaust memory;
// callers pass the cap that fits what they read.
inline constexpr std::size_t DefaultMaxReadBytes = std::size_t{64} << 20;

// None when the file is missing, cannot be read, or holds more than maxBytes. The reason goes
// to `error` when one is given, else to the log (a missing file is not logged).
std::optional<std::string> ReadText(const Path& file, std::size_t maxBytes = DefaultMaxReadBytes,
                                    std::string* error = nullptr);
std::optional<std::vector<std::uint8_t>>
ReadBytes(const Path& file, std::size_t maxBytes = DefaultMaxReadBytes, std::string* error = nullptr);

// Atomic replace: the data goes to a temporary file in the same folder, is
// synced, and is renamed over the target, so readers see the old or the new
// content, never a mix. Missing parent folders are created.
bool WriteText(const Path& file, std::string_view text);
bool WriteBytes(const Path& file, std::span<const std::uint8_t> bytes);

// True when the file or folder is gone afterwards (also when it never existed).
bool DeleteFile(const Path& file);
bool DeleteFolder(const Path& folder); // recursively
bool CreateFolders(const Path& folder);

// Removes the temporary files that writes cut short by a crash left anywhere below folder; run
// at start, before anything writes there. Returns how many went.
int DeleteStaleTempFiles(const Path& folder);

// Regular files directly inside folder, sorted by name; empty when missing.
std::vector<Path> ListFiles(const Path& folder);

} // namespace Engine::Files
