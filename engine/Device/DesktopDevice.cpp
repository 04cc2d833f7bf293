/*
 * Answers questions about the device from three sources. The locale is taken from the environment
 * once, at construction, the product facts are looked up in the current settings at each call, and
 * the screen facts are what SetScreen stored last, zero before that.
 */
#include "engine/Device/DesktopDevice.h"

#include "engine/Io/Settings.h"

#include <cstdlib>

namespace Engine {
namespace {

std::string EnvironmentLocale() {
    // The first non-empty variable wins; LC_ALL set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

} // namespace

DesktopDevice::DesktopDevice() : _locale(LocaleFromEnvironmentValue(EnvironmentLocale())) {}

std::string DesktopDevice::LocaleFromEnvironmentValue(const std::string& value) {
    // "C.UTF-8" is cut to "C" and so becomes "en_US".
    const std::string locale = value.substr(0, value.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en_US";
    return locale;
}

std::string DesktopDevice::ProductName() const { return Settings::Current().String("product_name"); }
std::string DesktopDevice::Version() const { return Settings::Current().String("version"); }
std::string DesktopDevice::BundleId() const { return Settings::Current().String("bundle_id"); }

void DesktopDevice::SetScreen(Vector2 size, float dpi) {
    _screen = size;
    _dpi = dpi;
}

} // namespace Engine
