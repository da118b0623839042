/*
 * Weighs the offline choice made at construction first, then a pinned answer, and only then scans
 * the machine's interfaces, which sends nothing over the network.
 */
#include "engine/platform/reachability.h"

#if !defined(__EMSCRIPTEN__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace lq {

Reach Reachability::reach() const {
    bool up = pinned_ ? *pinned_ : online_ && network_interface_up();
    // Applied after the pin, so even a pinned true gives not_reachable when online_ is false.
    if (!online_) up = false;
    return up ? Reach::via_local_network : Reach::not_reachable;
}

bool network_interface_up() {
#if defined(__EMSCRIPTEN__)
    // A page that loaded has had a network; the browser keeps the rest.
    return true;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (!i->ifa_addr) continue;
        int family = i->ifa_addr->sa_family;
        unsigned flags = i->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
             (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
#endif
}

}  // namespace lq
