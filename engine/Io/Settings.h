#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A settings file that cannot be read or parsed; the message names the file
// and the line and column of the fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Build and run settings: a flat JSON object (content/settings.json, or the
// file of --settings). Getters return the default when the key is missing or
// holds another type.
class Settings {
public:
    // A settings file is a few kilobytes; anything far larger is not one.
    static constexpr std::size_t MaxFileBytes = std::size_t{1} << 20;

    Settings(); // empty: every getter returns its default

    static Settings FromFile(const std::filesystem::path& file);
    // sourceName is used in error messages.
    static Settings FromText(std::string_view text, std::string sourceName);

    std::string String(std::string_view key, std::string_view defaultValue = {}) const;
    int Int(std::string_view key, int defaultValue = 0) const;
    bool Bool(std::string_view key, bool defaultValue = false) const;
    double Double(std::string_view key, double defaultValue = 0) const;
    bool Has(std::string_view key) const;
    // A copy with one member set to a JSON value; SettingsError when the value is not JSON.
    Settings With(std::string_view key, std::string_view jsonValue) const;
    const std::string& Source() const { return _source; }

    // Process-wide settings; empty until the application sets them.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
    // The built-in file: Files::AssetsDir() / "settings.json".
    static std::filesystem::path DefaultFile();

private:
    struct Data;
    std::shared_ptr<const Data> _data;
    std::string _source;
};

} // namespace Engine
