/*
 * Serves level packs, interface texts and pictures through routines that try one source after
 * another and hand the result to a callback. The public calls check names first, because those
 * become file names and parts of addresses, and then start the routine. Level packs and pictures
 * stop at the first source that gives a usable result, while texts are shown from local copies and
 * then asked from the server every time. Request does the reading for built-in packs, built-in
 * pictures and downloads alike, and reports failure as an empty optional. Content from the server
 * is parsed before it is cached, so a reply that can't be read doesn't replace a stored copy.
 */
#include "framework/DataManager/ADataManager.h"

#include "engine/Core/Log.h"
#include "engine/Io/Files.h"
#include "engine/Io/Http.h"
#include "framework/DataManager/ContentName.h"
#include "framework/DataManager/LevelPackReader.h"
#include "framework/RemoteConfig/RemoteValues.h"
#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoTool.h"

#include <algorithm>
#include <chrono>

namespace VxCore {
namespace {

using Localization::LocalizationData;
using Tools::CryptoTool;

// Changes ASCII letters only and ignores the locale: "pt-br" becomes "PT-BR". Only addresses use
// it; cache and built-in paths keep the caller's spelling.
std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

// The search goes on behind the inserted value, so a value that itself contains the placeholder
// isn't expanded again. The placeholder must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A relative path would have its first folder read as the host of the URL, hence the absolute
// form.
std::string FileUrl(const std::filesystem::path& file) {
    return "file://" + std::filesystem::absolute(file).lexically_normal().string();
}

// Deciphered text of a cache or built-in file; none (logged as a note) when it can't be had.
std::optional<std::string> Decipher(const std::string& text, const std::filesystem::path& source) {
    try {
        return CryptoTool::Decrypt(text);
    } catch (const Tools::CryptoError& e) {
        Engine::Log::Info("content: " + source.string() + " can't be deciphered (" + e.what() + ")");
        return std::nullopt;
    }
}

// False means the file was not written. Both callers ignore it: the content has already been
// received, and a failed write only costs another download next time.
bool WriteEnciphered(const std::filesystem::path& file, std::string_view text) {
    try {
        return Engine::Files::WriteText(file, CryptoTool::Encrypt(text));
    } catch (const Tools::CryptoError& e) {
        Engine::Log::Error("content: " + file.string() + " not cached (" + e.what() + ")");
        return false;
    }
}

// A readable pack of at least levelsNeeded entries handed to the consumer; false sends the caller
// to the next source.
bool ConsumeStored(const std::optional<std::string>& enciphered, const std::filesystem::path& source,
                   std::size_t levelsNeeded,
                   const std::function<void(std::vector<LevelPackEntry>)>& consume) {
    if (!enciphered) return false;
    // Checked before the costly deciphering. For a built-in pack, which arrives through Request,
    // this is the first size check; the limit is 2 x 4 MiB = 8 MiB of stored text.
    if (enciphered->size() > ADataManager::StoredBytes(ADataManager::MaxPackBytes)) {
        Engine::Log::Info("content: " + source.string() + " is too large for a level pack");
        return false;
    }
    const auto text = Decipher(*enciphered, source);
    if (!text) return false;
    auto entries = LevelPackReader::Parse(*text);
    // An empty stored pack is refused like an unreadable one, so the next source gets its turn.
    if (!entries || entries->empty()) return false;
    // Entries with a fault count as well, since they hold a place in the pack. With 100 needed, a
    // copy of 60 is passed over.
    if (entries->size() < levelsNeeded) {
        // A short copy (a pack cut off or an older, shorter one) would keep its missing levels away.
        Engine::Log::Info("content: " + source.string() + " holds " + std::to_string(entries->size()) +
                          " levels, " + std::to_string(levelsNeeded) + " needed; asking the server");
        return false;
    }
    consume(std::move(*entries));
    return true;
}

// Fills the keys a table lacks from the built-in one, so a partial download never shows raw keys.
void FillMissing(LocalizationData& data, const std::optional<LocalizationData>& builtIn) {
    if (!builtIn) return;
    // emplace doesn't overwrite, so a text the table already has wins over the built-in one.
    for (const auto& [key, text] : builtIn->Data)
        data.Data.emplace(key, text);
}

bool IsFileUrl(std::string_view url) { return url.starts_with("file://"); }

bool CheckName(std::string_view name, std::string_view what) {
    if (ContentName::IsSafe(name)) return true;
    Engine::Log::Error("content: refused " + std::string(what) + " \"" + std::string(name) + "\"");
    return false;
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

ADataManager::Path ADataManager::LocalImagesPath() { return Engine::Files::DataDir() / "images"; }
ADataManager::Path ADataManager::LocalLevelsPath() { return Engine::Files::DataDir() / "levels"; }
ADataManager::Path ADataManager::LocalLocalizationPath() { return Engine::Files::DataDir() / "lang"; }
ADataManager::Path ADataManager::StreamingImagesPath() { return Engine::Files::AssetsDir() / "images"; }
ADataManager::Path ADataManager::StreamingLevelsPath() { return Engine::Files::AssetsDir() / "levels"; }

// The version is a folder of its own, so packs of another version are never picked up: "en", "1.0"
// and 3 give en/1.0/3.vxl. Joining an absolute path would discard the folder on its left, so lang
// and version have to pass the ContentName checks first, as StartLevels makes sure.
ADataManager::Path ADataManager::LocalLevelFile(std::string_view lang, std::string_view version,
                                                int hundredIndex) {
    return LocalLevelsPath() / lang / version / (std::to_string(hundredIndex) + std::string(_levelsExt));
}

ADataManager::Path ADataManager::StreamingLevelFile(std::string_view lang, std::string_view version,
                                                    int hundredIndex) {
    return StreamingLevelsPath() / lang / version / (std::to_string(hundredIndex) + std::string(_levelsExt));
}

ADataManager::Path ADataManager::LocalLocalizationFile(std::string_view lang) {
    return LocalLocalizationPath() / (std::string(lang) + std::string(_langExt));
}

ADataManager::Path ADataManager::LocalImageFile(std::string_view imageId) {
    return LocalImagesPath() / (std::string(imageId) + std::string(_imageExt));
}

// A reader that is set answers alone, even with an empty text; the remote values aren't asked
// after it. Without a reader, an unknown key gives an empty text.
std::string ADataManager::RemoteString(std::string_view key) const {
    if (_remoteValue) return _remoteValue(key);
    const auto* value = RemoteValues::FindText(key);
    return value ? value->Get() : std::string();
}

std::string ADataManager::LevelsHost() const {
    return RemoteString(RemoteValues::LevelsUrl.Key()) + "/{lang}/{version}/{hundredIndex}.json";
}

std::string ADataManager::ImagesHost() const { return RemoteString(RemoteValues::ContentUrl.Key()); }

std::string ADataManager::LevelsVersion() const { return RemoteString(RemoteValues::LevelsVersion.Key()); }

// With the default template, "en", "1.0" and 3 give an address that ends in /EN/1.0/3.json.
// LevelsHost is virtual, so a game may order the placeholders differently or leave some out.
std::string ADataManager::LevelsAddress(std::string_view lang, std::string_view version,
                                        int hundredIndex) const {
    std::string address = LevelsHost();
    ReplaceAll(address, "{lang}", Upper(lang));
    ReplaceAll(address, "{version}", version);
    ReplaceAll(address, "{hundredIndex}", std::to_string(hundredIndex));
    return address;
}

std::string ADataManager::LocalizationAddress(std::string_view lang) const {
    std::string address = LocalizationHost();
    ReplaceAll(address, "{lang}", Upper(lang));
    return address;
}

// Nothing is put between the host and the id, so the host text has to bring its own final slash,
// whereas LevelsHost adds one itself.
std::string ADataManager::ImageAddress(std::string_view imageId) const {
    return ImagesHost() + std::string(imageId) + ".png";
}

void ADataManager::CheckDirectories() {
    for (const auto& path : {LocalImagesPath(), LocalLevelsPath(), LocalLocalizationPath()}) {
        CreateDirectoryIfDoesNotExist(path);
        Engine::Files::DeleteStaleTempFiles(path);
    }
}

bool ADataManager::CreateDirectoryIfDoesNotExist(const Path& path) {
    return Engine::Files::Exists(path) || Engine::Files::CreateFolders(path);
}

// Takes the address and the callback by value, because references to a caller's temporaries would
// dangle once the routine is suspended. A request that runs to its end calls back exactly once.
Engine::Routine ADataManager::Request(std::string url, TextCallback callback) {
    auto request = Engine::Http::Get(url, RequestTimeoutSeconds);
    // Awaited through named locals: GCC 12 mishandles temporaries with destructors in co_await.
    const Engine::WaitUntil done{[request] { return request->Done(); }};
    co_await done;
    const auto& response = request->Response();
    if (response.Ok()) {
        callback(response.body);
        co_return;
    }
    // A missing built-in copy is normal; a failed download is worth a line.
    if (!IsFileUrl(url)) Engine::Log::Warning("content: download of " + url + " failed: " + response.error);
    callback(std::nullopt);
}

// Runs Request and waits for it in this frame, so the reference to body held by the lambda
// outlives its use. The callback therefore comes after Request has ended.
Engine::Routine ADataManager::RequestBytes(std::string url, BytesCallback callback) {
    std::optional<std::string> body;
    auto request = Request(std::move(url), [&body](std::optional<std::string> b) { body = std::move(b); });
    co_await request;
    if (body)
        callback(std::vector<std::uint8_t>(body->begin(), body->end()));
    else
        callback(std::nullopt);
}

void ADataManager::StartLevels(std::string lang, int hundredIndex, std::size_t levelsNeeded,
                               PackConsumer consume) {
    // Read once here and handed on, so that the cache path, the built-in path and the address
    // agree even if the remote value changes during a wait.
    std::string version = LevelsVersion();
    // Packs are numbered from 1. A refused request ends here without the consumer being called.
    if (!CheckName(lang, "language") || hundredIndex < 1) return;
    if (!ContentName::IsSafeVersion(version)) {
        Engine::Log::Error("content: refused levels version \"" + version + "\"");
        return;
    }
    Engine::StartRoutine(*this, LevelsRoutine(std::move(lang), std::move(version), hundredIndex, levelsNeeded,
                                              std::move(consume)));
}

Engine::Routine ADataManager::LevelsRoutine(std::string lang, std::string version, int hundredIndex,
                                            std::size_t levelsNeeded, PackConsumer consume) {
    const Path cacheFile = LocalLevelFile(lang, version, hundredIndex);
    // Made before any source is tried, so that the write at the end of the routine finds its
    // folder.
    CreateDirectoryIfDoesNotExist(cacheFile.parent_path());
    if (Engine::Files::IsFile(cacheFile) &&
        ConsumeStored(Engine::Files::ReadText(cacheFile, StoredBytes(MaxPackBytes)), cacheFile, levelsNeeded,
                      consume))
        co_return;

    const Path builtIn = StreamingLevelFile(lang, version, hundredIndex);
    std::optional<std::string> body;
    const TextCallback keep = [&body](std::optional<std::string> b) { body = std::move(b); };
    auto readBuiltIn = Request(FileUrl(builtIn), keep);
    co_await readBuiltIn;
    // ConsumeStored has already called the consumer when it returns true, so the routine must end
    // here or the pack would be delivered twice.
    if (ConsumeStored(body, builtIn, levelsNeeded, consume)) co_return;

    const std::string address = LevelsAddress(lang, version, hundredIndex);
    // Lets go of the built-in text before the wait for the server.
    body.reset();
    auto download = Request(address, keep);
    co_await download;
    if (!body) co_return;
    // The server sends plain JSON, so the limit is the 4 MiB of the text itself, not the doubled
    // one for stored files.
    if (body->size() > MaxPackBytes) {
        Engine::Log::Error("content: " + address + " is too large for a level pack");
        co_return;
    }
    // The count isn't compared with levelsNeeded here: the server is the last source, and its pack
    // is taken however short. If a short one is cached, ConsumeStored passes over it the next time
    // more levels are needed.
    auto entries = LevelPackReader::Parse(*body);
    if (!entries) {
        Engine::Log::Error("content: " + address + " is not a level pack");
        co_return;
    }
    // Noted now, because the entries are moved away on the next step. An empty pack isn't cached,
    // as ConsumeStored would refuse it anyway.
    const bool empty = entries->empty();
    // Records that can't be played keep their places and are skipped by the levels manager, so
    // the pack is cached like any other and never fetched again for them.
    consume(std::move(*entries));
    if (!empty) WriteEnciphered(cacheFile, *body);
}

void ADataManager::GetLocalization(std::string lang, LocalizationCallback callback) {
    if (!CheckName(lang, "language")) return;
    Engine::StartRoutine(*this, LocalizationRoutine(std::move(lang), std::move(callback)));
}

// Can call back twice, first with local texts and then with the server's. Without a callback it
// only refreshes the cache.
Engine::Routine ADataManager::LocalizationRoutine(std::string lang, LocalizationCallback callback) {
    const Path cacheFile = LocalLocalizationFile(lang);
    std::optional<LocalizationData> builtIn;
    // Read first because it serves twice: as the fallback for a missing or unreadable cache, and
    // as the source of keys that either table lacks.
    if (const auto text = Engine::Files::ReadText(
            Engine::Files::AssetsDir() / "Localization" / (lang + ".json"), MaxTextsBytes))
        builtIn = LocalizationData::FromJson(*text);
    std::optional<LocalizationData> data;
    if (Engine::Files::IsFile(cacheFile)) {
        if (const auto enciphered = Engine::Files::ReadText(cacheFile, StoredBytes(MaxTextsBytes)))
            if (const auto text = Decipher(*enciphered, cacheFile)) data = LocalizationData::FromJson(*text);
    }
    if (data)
        FillMissing(*data, builtIn);
    else
        data = builtIn;
    if (data && callback) callback(*data);

    const std::string address = LocalizationAddress(lang);
    std::optional<std::string> body;
    auto download = Request(address, [&body](std::optional<std::string> b) { body = std::move(b); });
    co_await download;
    // Keeps the texts already shown; a failed download has been logged by Request.
    if (!body || body->empty()) co_return;
    // An oversized reply is treated like an unreadable one. The server sends a bare table, which
    // gets its time stamp below; the cache holds the stamped form that FromJson reads back.
    auto table = body->size() <= MaxTextsBytes ? LocalizationData::ParseTable(*body) : std::nullopt;
    if (!table) {
        Engine::Log::Error("content: " + address + " is not a table of texts");
        co_return;
    }
    const LocalizationData fresh(std::move(*table), NowSeconds());
    // The cache keeps the table as the server sent it; what is shown lacks no built-in key.
    WriteEnciphered(cacheFile, fresh.ToJson());
    // Filled in a copy and after the write: built-in texts stored in the cache would pass for the
    // server's and hide later changes to the built-in table.
    LocalizationData shown = fresh;
    FillMissing(shown, builtIn);
    if (callback) callback(shown);
}

std::shared_ptr<const Texture> ADataManager::ParseTexture(std::span<const std::uint8_t> bytes) {
    return Texture::FromPng(bytes);
}

// A refused id still calls back, with null, so a caller waiting for a picture isn't left without
// an answer. Refused languages and versions, in contrast, end without a call.
void ADataManager::GetTexture(std::string imageId, TextureCallback texCallback) {
    if (!CheckName(imageId, "image id")) {
        if (texCallback) texCallback(nullptr);
        return;
    }
    Engine::StartRoutine(*this, TextureRoutine(std::move(imageId), std::move(texCallback)));
}

Engine::Routine ADataManager::TextureRoutine(std::string imageId, TextureCallback callback) {
    const Path cacheFile = LocalImageFile(imageId);
    if (Engine::Files::IsFile(cacheFile)) {
        // Without a callback the caller only wants the cache filled, and the file's presence is
        // enough; it isn't read.
        if (!callback) co_return;
        // A cached file that can't be read or parsed falls through to the other sources, and a
        // successful download then replaces it.
        if (const auto bytes = Engine::Files::ReadBytes(cacheFile, MaxImageBytes))
            if (auto texture = ParseTexture(*bytes)) {
                callback(std::move(texture));
                co_return;
            }
    }

    std::optional<std::vector<std::uint8_t>> bytes;
    const BytesCallback keep = [&bytes](std::optional<std::vector<std::uint8_t>> b) { bytes = std::move(b); };
    auto readBuiltIn = RequestBytes(FileUrl(StreamingImagesPath() / (imageId + ".png")), keep);
    co_await readBuiltIn;
    // A built-in picture serves only a caller with a callback. When just filling the cache, the
    // routine goes on to the download.
    if (callback && bytes) {
        if (auto texture = ParseTexture(*bytes)) {
            callback(std::move(texture));
            co_return;
        }
    }

    bytes.reset();
    auto download = RequestBytes(ImageAddress(imageId), keep);
    co_await download;
    // Dropping the bytes turns an oversized picture into a failed one: nothing is cached and the
    // callback gets null.
    if (bytes && bytes->size() > MaxImageBytes) {
        Engine::Log::Error("content: " + ImageAddress(imageId) + " is too large for a picture");
        bytes.reset();
    }
    std::shared_ptr<const Texture> texture = bytes ? ParseTexture(*bytes) : nullptr;
    // Only bytes that parsed as a picture are written, so a wrong reply from the server can't
    // settle in the cache.
    if (texture) Engine::Files::WriteBytes(cacheFile, *bytes);
    if (callback) callback(std::move(texture));
}

// Removes the cached copy only; a built-in picture of the same id stays and is what GetTexture
// finds next.
void ADataManager::DeleteImage(const std::string& imageId) {
    if (CheckName(imageId, "image id")) Engine::Files::DeleteFile(LocalImageFile(imageId));
}

} // namespace VxCore
