#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace LevelGen {
class WordPool;
}

namespace Tools {

// The content server's generate mode: a level pack that is not on disk is made
// on request by the level generator (the seed and the pack number decide it, so
// every server with the same seed makes the same pack), written atomically
// under the root and served; later requests read the file. Requests for one
// pack at the same moment make it once.
class PackGenerator {
public:
    struct Options {
        std::uint64_t seed = 20261223;
        int levelsCount = 100000;        // levels per language the server hands out
        std::filesystem::path wordLists; // <lang>-10.txt, <lang>-20.txt, blocklist.txt
    };

    PackGenerator(std::filesystem::path root, Options options);
    ~PackGenerator();

    const Options& GetOptions() const { return _options; }
    // Packs made so far (not those read from disk).
    int Made() const { return _made; }
    // The pack file QX/<LANG>/<version>/<pack>.json, read or made. None when the pack
    // is past the served count, the version folder does not exist, the language has no
    // word lists, or the pack cannot be made or written (logged).
    std::optional<std::string> Pack(const std::string& lang, const std::string& version, int pack);

private:
    std::optional<std::string> Make(const std::string& lang, const std::filesystem::path& file, int pack);
    const LevelGen::WordPool* Words(const std::string& lang);

    std::filesystem::path _root;
    Options _options;
    std::atomic<int> _made = 0;
    std::mutex _mutex;
    std::map<std::filesystem::path, std::shared_future<std::optional<std::string>>> _making;
    std::map<std::string, std::unique_ptr<LevelGen::WordPool>> _pools; // null: the language has none
};

} // namespace Tools
