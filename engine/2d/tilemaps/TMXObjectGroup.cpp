/*
 * Answers property lookups and object lookups by name for one object group. Objects are stored as
 * Values, and getObject considers only map entries whose "name" is a string.
 */
#include "engine/2d/tilemaps/TMXObjectGroup.h"

namespace mg {

Value TMXObjectGroup::getProperty(const std::string& propertyName) const { return valueAt(_properties, propertyName); }

ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
    for (const Value& object : _objects) {
        if (object.getType() != Value::Type::MAP) continue;
        const ValueMap& map = object.asValueMap();
        const Value& name = valueAt(map, "name");
        // Returns a copy of the first match.
        if (name.getType() == Value::Type::STRING && name.asString() == objectName) return map;
    }
    return ValueMap();
}

}  // namespace mg
