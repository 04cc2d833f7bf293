/*
 * Hands out level packs by language, version and number, making those that are not on disk. Under
 * the mutex, Pack chooses one of three ways: wait for a thread already making the file, read the
 * finished file, or register itself as the maker. The maker then runs without the lock, writes the
 * file, and passes the text to the waiting threads through a shared future. The mutex guards the
 * map of packs in the making and the word pools; Words takes it itself, so it must not be called
 * with the mutex held.
 */
#include "tools/content-server/PackGenerator.h"

#include "tools/levelgen/PackFormat.h"
#include "tools/levelgen/PackMaker.h"
#include "tools/levelgen/WordPool.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace Tools {
namespace {

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // A failed open sets the fail bit without end-of-file and gives none; an empty file gives an
    // empty string.
    if (!in && !in.eof()) return std::nullopt;
    return body.str();
}

// A temporary file beside the target, renamed over it, so no reader sees half a pack.
bool WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    // The thread id keeps the temporary files of two threads in this process apart. Staying in the
    // target's folder keeps the rename within one file system.
    std::ostringstream name;
    name << file.filename().string() << ".tmp-" << std::this_thread::get_id();
    const auto temp = file.parent_path() / name.str();
    {
        // The block closes the file before it is renamed. The flush below also reports an earlier
        // failed write, since the stream stays in its failed state.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::string Lower(std::string s) {
    // Goes through unsigned char because std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

PackGenerator::PackGenerator(std::filesystem::path root, Options options)
    : _root(std::move(root)), _options(std::move(options)) {}

PackGenerator::~PackGenerator() = default;

std::optional<std::string> PackGenerator::Pack(const std::string& lang, const std::string& version,
                                               int pack) {
    // Rounds up, so a last, partly used pack is still served: with 100 levels a pack, 250 levels
    // would give packs 1 to 3.
    const int packs = (_options.levelsCount + LevelGen::PackFormat::LevelsPerPack - 1) /
                      LevelGen::PackFormat::LevelsPerPack;
    if (pack < 1 || pack > packs) return std::nullopt;
    // Only into version folders the root already has: requests can't make new folders.
    const auto folder = _root / "QX" / lang / version;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    const auto file = folder / (std::to_string(pack) + ".json");

    std::promise<std::optional<std::string>> made;
    std::shared_future<std::optional<std::string>> pending;
    bool onDisk = false;
    {
        // The look-up and the registration share one lock, so two requests can't both become the
        // maker. The maker's entry goes only after its attempt has ended, so no entry and no file
        // means nobody is making the pack.
        std::lock_guard lock(_mutex);
        if (auto it = _making.find(file); it != _making.end())
            pending = it->second;
        else if (std::filesystem::is_regular_file(file, ec))
            onDisk = true;
        else
            _making.emplace(file, made.get_future().share());
    }
    // Waits outside the lock; the maker needs the mutex to load words and to publish its result,
    // so waiting inside would deadlock.
    if (pending.valid()) return pending.get();
    // Files are only ever renamed into place whole, so reading needs no lock.
    if (onDisk) return ReadWhole(file);
    // Only the word lists and alphabet use the lower-case code; the folder keeps the caller's
    // spelling, so EN reads en-10.txt.
    auto text = Make(Lower(lang), file, pack);
    std::lock_guard lock(_mutex);
    // A failure reaches the waiting threads as none too. It is not remembered: with the entry
    // erased, the next request tries again.
    made.set_value(text);
    _making.erase(file);
    return text;
}

std::optional<std::string> PackGenerator::Make(const std::string& lang, const std::filesystem::path& file,
                                               int pack) {
    try {
        const LevelGen::WordPool* words = Words(lang);
        if (!words) return std::nullopt;
        const auto started = std::chrono::steady_clock::now();
        auto text = LevelGen::PackMaker::Make(*words, lang, _options.seed, pack).text;
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
        // The text is handed out only once the file is in place, so a pack that can't be kept is
        // not served.
        if (!WriteAtomically(file, text)) {
            std::cerr << "content-server: cannot write " << file.string() << "\n";
            return std::nullopt;
        }
        ++_made;
        std::cerr << "content-server: made " << file.string() << " in " << static_cast<int>(ms.count())
                  << " ms\n";
        return text;
    } catch (const std::exception& e) {
        std::cerr << "content-server: pack " << pack << " of " << lang << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

// Loads a language's words at first use, under the lock, so other requests may wait while the
// lists are read. The pointer stays good as the map grows, because the pool is held through a
// unique_ptr.
const LevelGen::WordPool* PackGenerator::Words(const std::string& lang) {
    std::lock_guard lock(_mutex);
    if (auto it = _pools.find(lang); it != _pools.end()) return it->second.get();
    std::unique_ptr<LevelGen::WordPool> pool;
    const auto first = _options.wordLists / (lang + "-10.txt");
    std::error_code ec;
    // The first list alone decides whether a language has words. A null pool is remembered as
    // well, so a list added later is not noticed by this object.
    if (std::filesystem::is_regular_file(first, ec)) {
        const auto blocklist = _options.wordLists / "blocklist.txt";
        const auto blocked = std::filesystem::exists(blocklist, ec)
                                 ? LevelGen::WordPool::ReadBlocklist(blocklist)
                                 : std::set<std::string, std::less<>>{};
        pool = std::make_unique<LevelGen::WordPool>(LevelGen::Alphabet::For(lang));
        pool->AddFile(first, blocked);
        pool->AddFile(_options.wordLists / (lang + "-20.txt"), blocked);
    }
    return _pools.emplace(lang, std::move(pool)).first->second.get();
}

} // namespace Tools
