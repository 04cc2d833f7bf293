/*
 * Turns the command line into options and carries out the whole run. Parse checks the options, and
 * Run loads the words, makes the packs one after another and queues each as plain text and as an
 * enciphered copy. Contents stay in memory until the last pack is done, so an error while
 * generating or enciphering leaves the output folder as it was. Errors from the settings and the
 * cipher are turned into LevelGenError for the caller.
 */
#include "tools/levelgen/LevelGenCommand.h"

#include "engine/Io/Settings.h"
#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoToolInternal.h"
#include "tools/levelgen/FileSet.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/PackFormat.h"
#include "tools/levelgen/PackMaker.h"
#include "tools/levelgen/WordPool.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace LevelGen {
namespace {

// The entire text must be the number, so "12x" is refused, as are a leading space or plus sign and
// values out of T's range. A minus sign is refused for unsigned types.
template <typename T> T Number(const std::string& option, const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw LevelGenError(option + ": not a number: " + text);
    return value;
}

// Both end up in file names and addresses, so nothing that could leave the output folder.
bool SafeLang(const std::string& l) {
    // "en" and "pt-br" pass; capitals, digits, dots and slashes don't.
    return !l.empty() && l.size() <= 16 && std::all_of(l.begin(), l.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || c == '-' || c == '_';
    });
}

bool SafeVersion(const std::string& v) {
    // "1.0" passes, while ".1", "1..2" and "1/2" are refused.
    return !v.empty() && v.size() <= 16 && v.find("..") == std::string::npos && v.front() != '.' &&
           std::all_of(v.begin(), v.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; });
}

// Without a --settings file the default settings file is read. Empty values are refused here,
// before any pack is made.
VxCore::Tools::CipherParameters CipherFrom(const std::optional<std::filesystem::path>& file) {
    const auto path = file.value_or(Engine::Settings::DefaultFile());
    Engine::Settings settings;
    try {
        settings = Engine::Settings::FromFile(path);
    } catch (const Engine::SettingsError& e) {
        throw LevelGenError(std::string("settings: ") + e.what());
    }
    VxCore::Tools::CipherParameters p{settings.String("cache_password"), settings.String("cache_salt"),
                                      settings.String("cache_iv")};
    if (p.password.empty() || p.salt.empty() || p.vector.size() != 16)
        throw LevelGenError(
            "settings " + path.string() +
            ": cache_password, cache_salt and a 16-character cache_iv are needed to encipher packs");
    return p;
}

std::string Encipher(const std::string& text, const VxCore::Tools::CipherParameters& cipher) {
    try {
        std::string enciphered = VxCore::Tools::CryptoToolInternal::Encrypt(text, cipher);
        // Each pack is deciphered again and compared with its source, so a mismatch stops the run
        // before any file is written.
        if (VxCore::Tools::CryptoToolInternal::Decrypt(enciphered, cipher) != text)
            throw LevelGenError("the enciphered pack does not decipher back to the pack");
        return enciphered;
    } catch (const VxCore::Tools::CryptoError& e) {
        throw LevelGenError(std::string("cannot encipher the pack: ") + e.what());
    }
}

} // namespace

// Reads strict pairs of option and value. A repeated --words adds a file, in the order given,
// while repeating another option replaces its earlier value.
LevelGenCommand LevelGenCommand::Parse(const std::vector<std::string>& args) {
    LevelGenCommand c;
    bool havePacks = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) throw LevelGenError(option + ": missing value (or unknown option)");
        // Steps past the value, so the loop's own increment lands on the next option. Whatever
        // follows an option is its value, even if it starts with dashes.
        const std::string& value = args[++i];
        if (option == "--lang")
            c.lang = value;
        else if (option == "--version")
            c.version = value;
        else if (option == "--words")
            c.wordFiles.emplace_back(value);
        else if (option == "--blocklist")
            c.blocklist = value;
        else if (option == "--settings")
            c.settings = value;
        else if (option == "--packs")
            c.packs = Number<int>(option, value), havePacks = true;
        else if (option == "--seed")
            c.seed = Number<std::uint64_t>(option, value);
        else if (option == "--out")
            c.out = value, haveOut = true;
        else
            throw LevelGenError("unknown option " + option);
    }
    if (c.wordFiles.empty()) throw LevelGenError("--words: no word file given");
    // The default of 0 packs is outside the range too, so the number has to be given.
    if (!havePacks || c.packs < 1 || c.packs > 100)
        throw LevelGenError("--packs: give a number of packs, 1-100");
    if (!haveOut) throw LevelGenError("--out: no output folder given");
    if (!SafeLang(c.lang)) throw LevelGenError("--lang: not a language code: " + c.lang);
    if (!SafeVersion(c.version)) throw LevelGenError("--version: not a content version: " + c.version);
    return c;
}

void LevelGenCommand::Run(std::ostream& log) const {
    // The blocklist is read first because it is passed along with every word file.
    const auto blocked =
        blocklist ? WordPool::ReadBlocklist(*blocklist) : std::set<std::string, std::less<>>{};
    WordPool pool(Alphabet::For(lang));
    for (const auto& f : wordFiles)
        pool.AddFile(f, blocked);
    // Read before the packs are generated, so bad settings show up before the long part of the
    // run.
    const auto cipher = CipherFrom(settings);

    FileSet files;
    // Pack numbers start at 1 and also go into the file names.
    for (int p = 1; p <= packs; ++p) {
        const auto pack = PackMaker::Make(pool, lang, seed, p);
        files.Add(out / PackFormat::ServerFile(lang, version, p), pack.text);
        files.Add(out / PackFormat::BuiltInFile(lang, version, p), Encipher(pack.text, cipher));
        log << "pack " << p << ": " << LevelStats::Measure(pack.levels).Describe() << "\n";
    }
    // Both copies of every pack are committed together, after the loop.
    files.Commit();
    // Logged after the commit, so each name listed is a file already in place.
    for (const auto& [file, _] : files.Files())
        log << "wrote " << file.string() << "\n";
}

} // namespace LevelGen
