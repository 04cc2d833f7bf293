#pragma once
#include "framework/MainManager/AAppConfig.h"

namespace Quadrix {

// The game's configuration: gifts on, reminder notifications off.
class QuadrixAppConfig final : public VxCore::AAppConfig {
public:
    bool EnableNotifications() const override { return false; }
    bool EnableGifts() const override { return true; }
};

} // namespace Quadrix
