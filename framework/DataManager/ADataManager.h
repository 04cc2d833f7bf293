#pragma once
#include "engine/Core/Routine.h"
#include "engine/Scene/Component.h"
#include "framework/DataManager/LevelPackEntry.h"
#include "framework/DataManager/LevelRecordReader.h"
#include "framework/DataManager/Texture.h"
#include "framework/Localization/ILocalizationSource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VxCore {

// Level records of one pack by level key, in pack order. An entry that can't be
// played keeps its place (so later levels keep their numbers) without a record.
template <typename LI> using LevelPack = std::vector<std::pair<std::string, std::optional<LI>>>;

// Fetches level packs, interface texts and images: the local cache first, then
// the built-in copy, then the content server; what the server sends is cached
// (texts enciphered, images as they came). Every fetch is a routine on this
// component, so it ends when the component is destroyed.
// Pack entries become the game's records through the reader it names (LevelRecordReader.h).
class ADataManager : public Engine::Component, public Localization::ILocalizationSource {
public:
    using Path = std::filesystem::path;
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using BytesCallback = std::function<void(std::optional<std::vector<std::uint8_t>>)>;
    using TextureCallback = std::function<void(std::shared_ptr<const Texture>)>;
    // Reads a remote value as text (levels_url, content_url, levels_version).
    using RemoteValueReader = std::function<std::string(std::string_view key)>;

    static constexpr std::string_view _levelsExt = ".vxl";
    static constexpr std::string_view _langExt = ".vxg";
    static constexpr std::string_view _imageExt = ".vxi";
    static constexpr double RequestTimeoutSeconds = 5.0;
    // Sizes that fit each kind, far above real content and far below what would hurt: a pack's
    // JSON text, a table of interface texts, a picture. Stored packs and tables are enciphered
    // Base64 (about 4/3 of the text, maybe wrapped), so their files may take twice as much.
    static constexpr std::size_t MaxPackBytes = std::size_t{4} << 20;
    static constexpr std::size_t MaxTextsBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxImageBytes = std::size_t{16} << 20;
    static constexpr std::size_t StoredBytes(std::size_t textBytes) { return textBytes * 2; }

    // Cache and built-in folders, under the data and assets folders in use.
    static Path LocalImagesPath();
    static Path LocalLevelsPath();
    static Path LocalLocalizationPath();
    static Path StreamingImagesPath();
    static Path StreamingLevelsPath();

    static Path LocalLevelFile(std::string_view lang, std::string_view version, int hundredIndex);
    static Path StreamingLevelFile(std::string_view lang, std::string_view version, int hundredIndex);
    static Path LocalLocalizationFile(std::string_view lang);
    static Path LocalImageFile(std::string_view imageId);

    // Address templates with their placeholders; LocalizationHost is the game's.
    virtual std::string LevelsHost() const;
    virtual std::string ImagesHost() const;
    virtual std::string LocalizationHost() const = 0;
    std::string LevelsAddress(std::string_view lang, std::string_view version, int hundredIndex) const;
    std::string LocalizationAddress(std::string_view lang) const;
    std::string ImageAddress(std::string_view imageId) const;
    std::string LevelsVersion() const;

    // Remote values come from RemoteConfigManager unless a reader is set (tests, tools).
    void SetRemoteValueReader(RemoteValueReader reader) { _remoteValue = std::move(reader); }

    void Init() { CheckDirectories(); }
    void CheckDirectories();
    static bool CreateDirectoryIfDoesNotExist(const Path& path);

    // Calls back at most once, with the pack (possibly empty, from the server only). A cached or
    // built-in copy with fewer than levelsNeeded entries is stale: the server is asked instead.
    template <typename GT, typename LI, LevelRecordReader<LI> PR>
    void GetLevels(std::string lang, int hundredIndex, std::function<void(LevelPack<LI>)> callback,
                   int levelsNeeded = 1);
    // Calls back with the cached or built-in table at once, then with the fresh one; keys a
    // cached or downloaded table lacks are taken from the built-in table.
    void GetLocalization(std::string lang, LocalizationCallback callback) override;
    // Calls back once, with none when nothing could be had. Without a callback it
    // only fills the cache.
    void GetTexture(std::string imageId, TextureCallback texCallback);
    void DeleteImage(const std::string& imageId);
    static std::shared_ptr<const Texture> ParseTexture(std::span<const std::uint8_t> bytes);

protected:
    // One GET with the 5 s time-out; the callback gets the body, or none on any failure (a
    // failed download is logged with its status).
    Engine::Routine Request(std::string url, TextCallback callback);
    Engine::Routine RequestBytes(std::string url, BytesCallback callback);

private:
    // Takes the entries of a readable pack.
    using PackConsumer = std::function<void(std::vector<LevelPackEntry>)>;

    void StartLevels(std::string lang, int hundredIndex, std::size_t levelsNeeded, PackConsumer consume);
    Engine::Routine LevelsRoutine(std::string lang, std::string version, int hundredIndex,
                                  std::size_t levelsNeeded, PackConsumer consume);
    Engine::Routine LocalizationRoutine(std::string lang, LocalizationCallback callback);
    Engine::Routine TextureRoutine(std::string imageId, TextureCallback callback);
    std::string RemoteString(std::string_view key) const;

    RemoteValueReader _remoteValue;
};

template <typename GT, typename LI, LevelRecordReader<LI> PR>
void ADataManager::GetLevels(std::string lang, int hundredIndex, std::function<void(LevelPack<LI>)> callback,
                             int levelsNeeded) {
    StartLevels(std::move(lang), hundredIndex, static_cast<std::size_t>(std::max(levelsNeeded, 1)),
                [callback = std::move(callback)](std::vector<LevelPackEntry> entries) {
                    LevelPack<LI> pack;
                    pack.reserve(entries.size());
                    for (auto& entry : entries) {
                        std::string key = entry.key;
                        pack.emplace_back(std::move(key), PR::FromPackEntry(std::move(entry)));
                    }
                    if (callback) callback(std::move(pack));
                });
}

} // namespace VxCore
