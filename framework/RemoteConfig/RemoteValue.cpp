/*
 * Turns the text that RemoteConfigManager gives for a key into a value the game accepts, or into
 * the built-in default. Get reads the text and hands it to Parse, which runs the matching
 * remote-field parser and then checks the range or, for addresses, the host. A refusal is logged
 * through WarnRefused and ends in the default.
 */
#include "framework/RemoteConfig/RemoteValue.h"

#include "core/RemoteConfigs/Attributes/Firebase/RemoteIntField.h"
#include "core/RemoteConfigs/Attributes/Firebase/RemoteStringField.h"
#include "engine/Core/Log.h"
#include "engine/Io/Settings.h"
#include "framework/RemoteConfig/RemoteConfigManager.h"

#include <algorithm>
#include <cctype>

namespace VxCore {
namespace {
using namespace Modules::Core::Scripts::RemoteConfigs::Attributes;

// The host of an http(s) address, lower case; empty when it is not one.
std::string HostOf(std::string_view address) {
    // After the scheme, which may be in either case, "Host:8080/a" is cut to "Host" and returned
    // as "host".
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"})
        if (address.size() > scheme.size() &&
            std::ranges::equal(address.substr(0, scheme.size()), scheme, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            rest = address.substr(scheme.size());
    if (rest.empty()) return {};
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return {}; // no credentials in a remote address
    // An IPv6 host keeps its brackets, since its own colons would be taken for a port. Without a
    // closing bracket npos + 1 wraps to 0, which leaves the host empty and so refused.
    if (rest.starts_with('['))
        rest = rest.substr(0, rest.find(']') + 1);
    else
        rest = rest.substr(0, rest.find(':'));
    std::string host(rest);
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

bool HostAllowed(const std::string& host, const std::string& defaultAddress) {
    if (host.empty()) return false;
    const auto& settings = Engine::Settings::Current();
    // Once the setting exists it replaces the default's host, which then has to be listed too.
    if (!settings.Has("remote_url_hosts")) return host == HostOf(defaultAddress);
    const std::string list = settings.String("remote_url_hosts");
    std::size_t start = 0;
    while (start <= list.size()) {
        // The last entry ends at list.size(), so start becomes size + 1 and ends the loop: for
        // "a,b" it goes 0, 2, 4.
        const auto end = std::min(list.find(',', start), list.size());
        std::string entry = list.substr(start, end - start);
        std::erase_if(entry, [](unsigned char c) { return std::isspace(c); });
        std::ranges::transform(entry, entry.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!entry.empty() && entry == host) return true;
        start = end + 1;
    }
    return false;
}
} // namespace

void RemoteValue::WarnRefused(const std::string& text, const std::string& why) const {
    // Remembers just the latest refused text: A, A, B, A gives three warnings.
    if (text == _lastRefused) return;
    _lastRefused = text;
    Engine::Log::Warning("Remote value " + std::string(_key) + " \"" + text + "\" refused (" + why +
                         "); the built-in value applies");
}

int RemoteInt::Parse(const std::string& text) const {
    std::any parsed;
    if (!Firebase::RemoteIntField(std::string(Key())).TryParse(text, parsed)) {
        WarnRefused(text, "not an integer");
        return _default;
    }
    const int value = std::any_cast<int>(parsed);
    if (value < _min || value > _max) {
        WarnRefused(text, "outside " + std::to_string(_min) + ".." + std::to_string(_max));
        return _default;
    }
    return value;
}

int RemoteInt::Get() const { return Parse(RemoteConfigManager::GetString(Key())); }

std::string RemoteText::Parse(const std::string& text) const {
    const std::string fallback = _default();
    if (text.empty()) {
        // An empty text is the expected value where the default is empty too, so it passes without
        // a warning.
        if (!fallback.empty()) WarnRefused(text, "empty");
        return fallback;
    }
    std::any parsed;
    if (!Firebase::RemoteStringField(std::string(Key())).TryParse(text, parsed)) {
        WarnRefused(text, "not a text");
        return fallback;
    }
    auto value = std::any_cast<std::string>(parsed);
    if (_kind == Kind::Address && !HostAllowed(HostOf(value), fallback)) {
        WarnRefused(text, "not an address on a configured host");
        return fallback;
    }
    return value;
}

std::string RemoteText::Get() const { return Parse(RemoteConfigManager::GetString(Key())); }

} // namespace VxCore
