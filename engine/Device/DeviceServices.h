#pragma once
#include "engine/Device/IDevice.h"
#include "engine/Device/IReachability.h"
#include "engine/Device/IUrlOpener.h"

#include <memory>

namespace Engine {

// The device services the application installed. Until it installs its own,
// inert ones are current (a scripted device, a recording URL opener, a
// reachable scripted network), so nothing leaves the process by default.
struct DeviceServices {
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IReachability> reachability;

    static DeviceServices& Current();
    // Members left null keep the current service.
    static void SetCurrent(DeviceServices services);
    // Back to the inert defaults (tests).
    static void Reset();
};

} // namespace Engine
