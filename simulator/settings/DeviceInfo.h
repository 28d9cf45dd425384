#pragma once
#include <functional>
#include <string>
#include <vector>

#include "desktop/NetworkAdapter.h"

// The user's preferred interface language and an identifier of the machine.
class DeviceInfo {
public:
    // Value of an environment variable, empty when it is not set.
    using Environment = std::function<std::string(const char* name)>;
    using AdapterSource = std::function<std::vector<desktop::NetworkAdapter>()>;

    // Created on first use with the process environment and the system's adapters.
    static DeviceInfo* getInstance();

    DeviceInfo(Environment environment, AdapterSource adapters);

    std::string userLanguage() const { return _userLanguage; }
    // The first Ethernet adapter's address as "00-1A-2B-3C-4D-5E", or a fixed
    // fallback; computed on the first call. Never logged.
    std::string machineId();
    void collect();

private:
    void readUserLanguage();
    bool readAdapterAddress(std::string& id) const;

    Environment _environment;
    AdapterSource _adapters;
    std::string _userLanguage = "en";
    std::string _machineId;
};
