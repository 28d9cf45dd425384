/*
 * Makes a bone through initAutoreleased, with init as its set-up step.
 */
#include "engine/studio/Bone.h"

#include "engine/base/InitAutoreleased.h"

namespace mgstudio {

Bone* Bone::create() {
    return mg::initAutoreleased(new Bone(), [](Bone* bone) { return bone->init(); });
}

}  // namespace mgstudio
