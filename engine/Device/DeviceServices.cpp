/*
 * Keeps one process-wide set of services in a function-local static that is filled with inert
 * services on first use; reading, replacing and resetting all go through it.
 */
#include "engine/Device/DeviceServices.h"

#include "engine/Device/RecordingUrlOpener.h"
#include "engine/Device/ScriptedDevice.h"
#include "engine/Device/ScriptedReachability.h"

namespace Engine {
namespace {

DeviceServices Inert() {
    return {std::make_shared<ScriptedDevice>(), std::make_shared<RecordingUrlOpener>(),
            std::make_shared<ScriptedReachability>()};
}

DeviceServices& Slot() {
    static DeviceServices current = Inert();
    return current;
}

} // namespace

DeviceServices& DeviceServices::Current() { return Slot(); }

void DeviceServices::SetCurrent(DeviceServices services) {
    DeviceServices& current = Slot();
    // Members are replaced one by one, so passing just a urlOpener leaves device and reachability
    // alone.
    if (services.device) current.device = std::move(services.device);
    if (services.urlOpener) current.urlOpener = std::move(services.urlOpener);
    if (services.reachability) current.reachability = std::move(services.reachability);
}

void DeviceServices::Reset() { Slot() = Inert(); }

} // namespace Engine
