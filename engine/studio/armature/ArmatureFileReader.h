#pragma once
#include <string>

namespace mgstudio {
class ArmatureDataManager;

// Reads an armature data file (ArmatureFormat.md) into the data manager. A
// missing or malformed file adds nothing and logs a line naming it.
class ArmatureFileReader {
public:
    static bool read(const std::string& fileName, ArmatureDataManager* manager);
};

}  // namespace mgstudio
