/*
 * Takes the support address from the build settings, with a built-in default.
 */
#include "framework/MainManager/AAppConfig.h"

#include "engine/Io/Settings.h"

namespace VxCore {

std::string AAppConfig::SupportUrl() const {
    return Engine::Settings::Current().String("support_email", "support@127.0.0.1");
}

} // namespace VxCore
