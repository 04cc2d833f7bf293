/*
 * Reads and writes whole files and locates the data and assets folders. Text and byte reads share
 * ReadCapped, which enforces the size limit, and both kinds of write share WriteAtomic, which
 * fills a temporary neighbour and renames it over the target. Temporary names follow a pattern
 * that IsTempName recognizes, so DeleteStaleTempFiles can find what an interrupted write left. The
 * two folder paths are worked out on first use and kept in globals until a setter replaces them.
 */
#include "engine/Io/Files.h"

#include "engine/Core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// Empty until first asked for or set, so calling SetDataDir early skips the default lookup
// altogether.
std::optional<Path> g_dataDir;
std::optional<Path> g_assetsDir;

void LogFailure(std::string_view what, const Path& path, std::string_view reason) {
    Log::Error(std::string(what) + " " + path.string() + ": " + std::string(reason));
}

Path ExecutableDir() {
    std::error_code ec;
    // On Linux this link names the running binary. If it can't be read, the empty path makes
    // DefaultAssetsDir skip its search.
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? Path() : exe.parent_path();
}

// Unique name next to the target so the final rename stays on one file system.
Path TempNameFor(const Path& file) {
    // The process id separates processes and the random number separates writes within one.
    // "save.json" might become ".save.json.tmp4711-123456".
    static std::mt19937_64 rng{std::random_device{}()};
    return file.parent_path() / ("." + file.filename().string() + ".tmp" + std::to_string(getpid()) + "-" +
                                 std::to_string(rng() & 0xffffffffu));
}

// The names TempNameFor makes: ".<name>.tmp<pid>-<number>".
bool IsTempName(const std::string& name) {
    // Searching from the end finds the added suffix even when the target's own name contains
    // ".tmp": ".a.tmp.tmp12-34" leaves the tail "12-34".
    const auto tmp = name.rfind(".tmp");
    if (name.empty() || name[0] != '.' || tmp == std::string::npos || tmp == 0) return false;
    const std::string tail = name.substr(tmp + 4);
    const auto dash = tail.find('-');
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both parts need at least one digit, so tails such as "12-" and "-34" are refused.
    return dash != std::string::npos && digits(std::string_view(tail).substr(0, dash)) &&
           digits(std::string_view(tail).substr(dash + 1));
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than offered, so the loop moves on by what was accepted. A
        // call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const Path& folder) {
    // Syncing the folder makes the rename itself last through a power loss. Failure is ignored
    // because the new content is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAtomic(const Path& file, const std::uint8_t* data, std::size_t size) {
    // A bare name such as "a.json" has an empty parent, which can be neither created nor opened,
    // so "." takes its place.
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    if (!CreateFolders(folder)) return false;
    const Path temp = TempNameFor(file.has_parent_path() ? file : folder / file);
    // O_EXCL makes a name clash fail here instead of overwriting a file that another write is
    // using.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("cannot write", file, std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on an empty or partial file.
    const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // Saved at once, because close may overwrite the errno of a failed write or sync.
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
        LogFailure("cannot write", file, std::strerror(written && closed ? errno : error));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Common failure exit for ReadCapped: the reason goes either to the caller or to the log, not to
// both.
std::optional<std::string> Fail(const Path& file, std::string reason, std::string* error) {
    if (error)
        *error = std::move(reason);
    else
        LogFailure("cannot read", file, reason);
    return std::nullopt;
}

// Reads at most maxBytes + 1 bytes, so an oversized file is refused without reading it all; a
// regular file's size is checked before anything is read.
std::optional<std::string> ReadCapped(const Path& file, std::size_t maxBytes, std::string* error) {
    // Keeps maxBytes + 1 from wrapping round to 0 when the caller passes the largest size.
    maxBytes = std::min(maxBytes, std::numeric_limits<std::size_t>::max() - 1);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        // A caller that passed error still learns that the file is missing.
        if (cause == ENOENT && !error) return std::nullopt;
        return Fail(file, std::strerror(cause), error);
    }
    // Closes the descriptor on whichever return is taken below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    struct stat info {};
    std::size_t expected = 0;
    if (::fstat(fd, &info) == 0) {
        if (S_ISDIR(info.st_mode)) return Fail(file, "is a folder", error);
        if (S_ISREG(info.st_mode)) {
            if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return Fail(file, tooLarge, error);
            expected = static_cast<std::size_t>(info.st_size);
        }
    }
    // The extra byte leaves room for the read that reports the end. A 10-byte file gets 11 bytes:
    // the first read can fill 10, the next returns 0, and the buffer needn't grow.
    std::string out(std::min(expected, maxBytes) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        // Reached when a file holds more than its reported size, as pipes do. With maxBytes 100
        // and no known size, the buffer grows from 1 to 101 bytes; if byte 101 is filled as well,
        // the file is refused.
        if (filled == out.size()) {
            if (out.size() > maxBytes) return Fail(file, tooLarge, error);
            out.resize(std::min(out.size() * 2 + 4096, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(file, std::strerror(errno), error);
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    out.resize(filled);
    return out;
}

} // namespace

Path DefaultDataDir() {
    // Variables that are set but empty count as unset; the system's temporary folder is the last
    // resort.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path(xdg) / "quadrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".local" / "share" / "quadrix";
    return fs::temp_directory_path() / "quadrix";
}

Path DefaultAssetsDir() {
    const Path exeDir = ExecutableDir();
    if (!exeDir.empty()) {
        // For /usr/bin/quadrix this is /usr/share/quadrix/content. The settings.json inside is
        // what marks a folder as the real content.
        const Path installed = exeDir.parent_path() / "share" / "quadrix" / "content";
        if (IsFile(installed / "settings.json")) return installed;
        // Build trees: build/<name>/app/quadrix, build/<name>/tests/t_..., ...
        for (Path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
            if (IsFile(dir / "content" / "settings.json")) return dir / "content";
            // The parent of the root is the root itself, so without this test the loop would not
            // end.
            if (dir == dir.parent_path()) break;
        }
    }
#ifdef QUADRIX_ASSETS_DIR
    return Path(QUADRIX_ASSETS_DIR);
#else
    return fs::current_path() / "content";
#endif
}

const Path& DataDir() {
    if (!g_dataDir) g_dataDir = DefaultDataDir();
    return *g_dataDir;
}

void SetDataDir(Path dir) { g_dataDir = std::move(dir); }

const Path& AssetsDir() {
    if (!g_assetsDir) g_assetsDir = DefaultAssetsDir();
    return *g_assetsDir;
}

void SetAssetsDir(Path dir) { g_assetsDir = std::move(dir); }

bool Exists(const Path& path) {
    // With an error code the query doesn't throw; a path that can't be examined is reported like a
    // missing one.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsFile(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadText(const Path& file, std::size_t maxBytes, std::string* error) {
    return ReadCapped(file, maxBytes, error);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const Path& file, std::size_t maxBytes,
                                                   std::string* error) {
    auto text = ReadCapped(file, maxBytes, error);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool WriteText(const Path& file, std::string_view text) {
    return WriteAtomic(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool WriteBytes(const Path& file, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(file, bytes.data(), bytes.size());
}

bool DeleteFile(const Path& file) {
    std::error_code ec;
    // Removing something that doesn't exist sets no error, so that counts as success.
    fs::remove(file, ec);
    if (ec) LogFailure("cannot delete", file, ec.message());
    return !ec;
}

bool DeleteFolder(const Path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) LogFailure("cannot delete", folder, ec.message());
    return !ec;
}

bool CreateFolders(const Path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        LogFailure("cannot create folder", folder, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    std::error_code ec;
    // A missing folder sets ec at construction and the body is not entered. If the listing fails
    // midway, the files found so far are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no defined order.
    std::sort(files.begin(), files.end());
    return files;
}

int DeleteStaleTempFiles(const Path& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The process id inside the name is not compared with running processes, so a write still
        // in progress would lose its file too.
        if (!it->is_regular_file(ec) || !IsTempName(it->path().filename().string())) continue;
        // remove returns true just when it deleted something, so the count leaves out files that
        // could not be removed.
        if (fs::remove(it->path(), ec)) ++removed;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " unfinished temporary files below " +
                  folder.string());
    return removed;
}

} // namespace Engine::Files
