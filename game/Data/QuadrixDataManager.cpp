#include "game/Data/QuadrixDataManager.h"

#include "engine/Io/Settings.h"

namespace Quadrix {

std::string QuadrixDataManager::LocalizationHost() const {
    std::string base = Engine::Settings::Current().String("content_server_url");
    // The setting may carry a trailing slash; the path below brings its own.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/QX/{lang}/localization.json";
}

} // namespace Quadrix
