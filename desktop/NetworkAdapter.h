#pragma once
#include <string>
#include <vector>

namespace desktop {

// One network adapter of the machine and its hardware address.
struct NetworkAdapter {
    enum class Kind { Ethernet, Wireless, Loopback, Other };

    std::string name;
    Kind kind = Kind::Other;
    std::vector<unsigned char> address;
};

// The machine's adapters in the system's order; empty when they cannot be read.
std::vector<NetworkAdapter> listNetworkAdapters();

}  // namespace desktop
