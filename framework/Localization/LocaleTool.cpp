/*
 * Asks the device for its locale on first use and keeps the first two characters until Reset, so a
 * language change in between goes unnoticed.
 */
#include "framework/Localization/LocaleTool.h"

#include "engine/Device/DeviceServices.h"

#include <optional>

namespace VxCore::Tools {
namespace {
std::optional<std::string> g_locale;
} // namespace

std::string LocaleTool::GetLocale() {
    if (!g_locale) g_locale = Engine::DeviceServices::Current().device->Locale().substr(0, 2);
    return *g_locale;
}

void LocaleTool::Reset() { g_locale.reset(); }

} // namespace VxCore::Tools
