#pragma once
#include <string>

namespace mg {
namespace experimental {

// Limits shared by the sounds played under one name.
class AudioProfile {
public:
    std::string name;
    // The most sounds of the profile playing at once; 0 for no limit of its own.
    unsigned int maxInstances = 0;
    // The least time between two plays of the profile, in seconds.
    double minDelay = 0.0;
};

}  // namespace experimental
}  // namespace mg
