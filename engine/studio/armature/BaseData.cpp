/*
 * Creates transform-and-colour records and copies every field, colour included, from another
 * record, leaving this one unchanged for null.
 */
#include "engine/studio/armature/BaseData.h"

#include "engine/studio/armature/Record.h"

namespace mgstudio {

BaseData* BaseData::create() { return createRecord<BaseData>(); }

void BaseData::copy(const BaseData* other) {
    if (!other) return;
    x = other->x;
    y = other->y;
    zOrder = other->zOrder;
    skewX = other->skewX;
    skewY = other->skewY;
    scaleX = other->scaleX;
    scaleY = other->scaleY;
    _color = other->_color;
}

}  // namespace mgstudio
