/*
 * Keeps one factory for the process, keyed by class name; a name registered with an empty function
 * yields null.
 */
#include "engine/base/ObjectFactory.h"

namespace mg {

ObjectFactory* ObjectFactory::getInstance() {
    static ObjectFactory factory;
    return &factory;
}

void ObjectFactory::registerType(const TInfo& info) { _types[info._class] = info; }

Ref* ObjectFactory::createObject(const std::string& name) const {
    auto it = _types.find(name);
    return it != _types.end() && it->second._fun ? it->second._fun() : nullptr;
}

}  // namespace mg
