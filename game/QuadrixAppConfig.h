#pragma once
#include "framework/MainManager/AAppConfig.h"

namespace Quadrix {

// The game's configuration: gifts on, reminder notifications off, the interface in English
// and Russian.
class QuadrixAppConfig final : public VxCore::AAppConfig {
public:
    bool EnableNotifications() const override { return false; }
    bool EnableGifts() const override { return true; }
    std::vector<VxCore::SystemLanguage> AppLanguages() const override {
        return {VxCore::SystemLanguage::English, VxCore::SystemLanguage::Russian};
    }
};

} // namespace Quadrix
