#pragma once
#include <string>
#include <vector>

#include "engine/base/Map.h"
#include "engine/studio/armature/MovementData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// The movements of an armature, by name and in the order they were added.
class AnimationData : public mg::Ref {
public:
    static AnimationData* create() { return createRecord<AnimationData>(); }
    AnimationData() = default;

    // Files the movement under its name; a movement of a name already filed
    // replaces it in its place.
    void addMovement(MovementData* movementData);
    MovementData* getMovement(const std::string& movementName) const { return movementDataDic.at(movementName); }
    int getMovementCount() const { return static_cast<int>(movementNames.size()); }

    std::string name;
    mg::Map<std::string, MovementData*> movementDataDic;
    std::vector<std::string> movementNames;
};

}  // namespace mgstudio
