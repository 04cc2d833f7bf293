/*
 * Walks the system's interface list and stops at the first entry that has an address and is up,
 * running and not loopback.
 */
#include "engine/Device/DesktopReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Engine {

bool DesktopReachability::IsReachable() const {
    ifaddrs* list = nullptr;
    // A failed query counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        reachable = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return reachable;
}

} // namespace Engine
