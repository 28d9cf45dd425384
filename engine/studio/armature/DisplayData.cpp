/*
 * Makes display records, copies names between them, and derives texture names.
 */
#include "engine/studio/armature/DisplayData.h"

#include "engine/studio/armature/Record.h"

namespace mgstudio {

DisplayData* DisplayData::create() { return createRecord<DisplayData>(); }

std::string DisplayData::changeDisplayToTexture(const std::string& displayName) {
    // Only the last dot counts: "a.b.png" gives "a.b"; a name with no dot comes back whole.
    const size_t dot = displayName.find_last_of('.');
    return dot == std::string::npos ? displayName : displayName.substr(0, dot);
}

void DisplayData::copy(DisplayData* other) {
    if (other) displayName = other->displayName;
}

}  // namespace mgstudio
