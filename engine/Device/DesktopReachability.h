#pragma once
#include "engine/Device/IReachability.h"

namespace Engine {

// Reachable when a network interface other than loopback is up and running.
// Looks at the interface table only; sends nothing.
class DesktopReachability final : public IReachability {
public:
    bool IsReachable() const override;
};

} // namespace Engine
