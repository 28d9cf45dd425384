/*
 * Lists the machine's network adapters from getifaddrs, using only its link-layer (AF_PACKET)
 * entries, which carry the hardware type and address. The hardware type picks out loopback and
 * non-Ethernet adapters. Among adapters with Ethernet framing, sysfs directories tell wireless
 * ones from wired ones.
 */
#include "desktop/NetworkAdapter.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if_arp.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>

namespace desktop {
namespace {

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

NetworkAdapter::Kind kindOf(unsigned short hardwareType, const std::string& name) {
    if (hardwareType == ARPHRD_LOOPBACK) return NetworkAdapter::Kind::Loopback;
    if (hardwareType != ARPHRD_ETHER) return NetworkAdapter::Kind::Other;
    // Wireless adapters also report Ethernet framing; the kernel marks them here.
    const std::string dir = "/sys/class/net/" + name;
    if (isDirectory(dir + "/wireless") || isDirectory(dir + "/phy80211")) return NetworkAdapter::Kind::Wireless;
    return NetworkAdapter::Kind::Ethernet;
}

}  // namespace

std::vector<NetworkAdapter> listNetworkAdapters() {
    std::vector<NetworkAdapter> adapters;
    struct ifaddrs* list = nullptr;
    // On failure the list is empty, the same as on a machine without adapters.
    if (::getifaddrs(&list) != 0) return adapters;
    for (auto* entry = list; entry; entry = entry->ifa_next) {
        // Entries without a name or address, or whose address belongs to a network layer such as
        // IPv4, are skipped.
        if (!entry->ifa_name || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const struct sockaddr_ll*>(entry->ifa_addr);
        NetworkAdapter adapter;
        adapter.name = entry->ifa_name;
        adapter.kind = kindOf(link->sll_hatype, adapter.name);
        // sll_halen is clamped to the size of sll_addr, so the copy never reads past that array.
        const size_t length = std::min<size_t>(link->sll_halen, sizeof link->sll_addr);
        adapter.address.assign(link->sll_addr, link->sll_addr + length);
        adapters.push_back(std::move(adapter));
    }
    ::freeifaddrs(list);
    return adapters;
}

}  // namespace desktop
