#include "scripting/core/LuaHandlerRef.h"

#include "engine/base/ScriptSupport.h"

namespace mg {

LuaHandlerRef::~LuaHandlerRef() {
    // Handler ids are never reused: releasing one that a later Lua state never had changes nothing.
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(_handler);
}

}  // namespace mg
