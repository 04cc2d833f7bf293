#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace VxCore {

// One remote value as the game declares it: its key, its built-in default, the remote-field class
// that parses the service's text, and the values the game accepts. A read that is refused (does not
// parse, out of range, an address on a host the settings do not name) gives the default and a
// warning, once per refused text.
class RemoteValue {
public:
    using Default = std::variant<int, std::string>;

    virtual ~RemoteValue() = default;
    std::string_view Key() const { return _key; }
    virtual Default DefaultValue() const = 0;

protected:
    explicit RemoteValue(std::string_view key) : _key(key) {}
    void WarnRefused(const std::string& text, const std::string& why) const;

private:
    std::string_view _key;
    mutable std::optional<std::string> _lastRefused;
};

// A 32-bit integer in [min, max], parsed as the integer remote field does.
class RemoteInt final : public RemoteValue {
public:
    RemoteInt(std::string_view key, int defaultValue, int min, int max)
        : RemoteValue(key), _default(defaultValue), _min(min), _max(max) {}
    Default DefaultValue() const override { return _default; }
    int DefaultInt() const { return _default; }
    int Get() const;
    // The accepted value of a text, or the default.
    int Parse(const std::string& text) const;

private:
    int _default;
    int _min;
    int _max;
};

// A text, parsed as the string remote field does (an empty text only where the default is empty).
// An address must be http(s) on one of the hosts of the remote_url_hosts setting (comma-separated;
// without it, the host of the default).
class RemoteText final : public RemoteValue {
public:
    enum class Kind { Text, Address };
    RemoteText(std::string_view key, std::function<std::string()> defaultValue, Kind kind = Kind::Text)
        : RemoteValue(key), _default(std::move(defaultValue)), _kind(kind) {}
    Default DefaultValue() const override { return _default(); }
    std::string DefaultText() const { return _default(); }
    std::string Get() const;
    std::string Parse(const std::string& text) const;

private:
    std::function<std::string()> _default;
    Kind _kind;
};

} // namespace VxCore
