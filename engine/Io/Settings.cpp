/*
 * Keeps settings as a parsed JSON object that is never changed once built, so copies of a Settings
 * share it cheaply. FromFile reads the text and hands it to FromText, which parses and checks it;
 * the getters then look keys up and fall back to the caller's default. With builds a changed copy,
 * and one process-wide instance is replaced through SetCurrent.
 */
#include "engine/Io/Settings.h"

#include "engine/Io/Files.h"
#include "engine/Io/Json.h"

namespace Engine {

struct Settings::Data {
    Json::Ordered root = Json::Ordered::object();
};

namespace {
// Built on first use, so Current() works before any SetCurrent and gives empty settings.
// SetCurrent assigns into this same object, so a reference obtained earlier sees the new values.
Settings& CurrentSlot() {
    static Settings current;
    return current;
}
} // namespace

// The getters dereference _data without a check, so even an empty Settings needs a Data object.
Settings::Settings() : _data(std::make_shared<const Data>()) {}

Settings Settings::FromFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = Files::ReadText(file, MaxFileBytes, &error);
    if (!text) throw SettingsError("settings file " + file.string() + ": cannot be read (" + error + ")");
    return FromText(*text, file.string());
}

Settings Settings::FromText(std::string_view text, std::string sourceName) {
    auto parsed = Json::Parse(text);
    if (!parsed) {
        const auto& e = parsed.Error();
        throw SettingsError("settings file " + sourceName + ":" + std::to_string(e.line) + ":" +
                            std::to_string(e.column) + ": " + e.message);
    }
    // Valid JSON such as [1] still fails here, because lookups need an object at the root; no
    // parse position exists, hence the fixed 1:1.
    if (!parsed.Value().is_object())
        throw SettingsError("settings file " + sourceName + ":1:1: the document is not a JSON object");
    Settings settings;
    settings._data = std::make_shared<const Data>(Data{std::move(parsed).Value()});
    settings._source = std::move(sourceName);
    return settings;
}

std::string Settings::String(std::string_view key, std::string_view defaultValue) const {
    return Json::GetString(_data->root, key).value_or(std::string(defaultValue));
}

int Settings::Int(std::string_view key, int defaultValue) const {
    return Json::GetInt(_data->root, key).value_or(defaultValue);
}

bool Settings::Bool(std::string_view key, bool defaultValue) const {
    return Json::GetBool(_data->root, key).value_or(defaultValue);
}

double Settings::Double(std::string_view key, double defaultValue) const {
    return Json::GetDouble(_data->root, key).value_or(defaultValue);
}

// Tests presence only: a key holding text makes Has true while Int still returns its default.
bool Settings::Has(std::string_view key) const { return _data->root.contains(std::string(key)); }

// The value is JSON text, so a string needs its own quotes: "dark" with quotes parses, bare dark
// throws.
Settings Settings::With(std::string_view key, std::string_view jsonValue) const {
    auto parsed = Json::Parse(jsonValue);
    if (!parsed) throw SettingsError("setting " + std::string(key) + ": " + parsed.Error().message);
    // Copied before the edit, because other Settings may share this object.
    auto root = _data->root;
    root[std::string(key)] = std::move(parsed).Value();
    Settings settings = *this;
    settings._data = std::make_shared<const Data>(Data{std::move(root)});
    return settings;
}

const Settings& Settings::Current() { return CurrentSlot(); }

void Settings::SetCurrent(Settings settings) { CurrentSlot() = std::move(settings); }

std::filesystem::path Settings::DefaultFile() { return Files::AssetsDir() / "settings.json"; }

} // namespace Engine
