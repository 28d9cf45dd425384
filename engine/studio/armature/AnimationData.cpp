/*
 * Files movements by name; a name joins the ordered list only the first time, so a replacement
 * keeps its place.
 */
#include "engine/studio/armature/AnimationData.h"

namespace mgstudio {

void AnimationData::addMovement(MovementData* movementData) {
    if (!movementData) return;
    if (!movementDataDic.at(movementData->name)) movementNames.push_back(movementData->name);
    movementDataDic.insert(movementData->name, movementData);
}

}  // namespace mgstudio
