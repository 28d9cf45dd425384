#include "scripting/core/LuaHandlerRef.h"

#include "engine/base/ScriptSupport.h"
#include "scripting/core/FiledHandler.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaStack.h"

namespace mg {

LuaHandlerRef::~LuaHandlerRef() { release(); }

int LuaHandlerRef::current() const {
    if (_released) return 0;
    return _filedUnder ? FiledHandler(_filedUnder, _handler).current() : _handler;
}

void LuaHandlerRef::release() {
    if (_released) return;
    _released = true;
    // Handler ids are never reused: releasing one that a later Lua state never had changes nothing.
    if (_filedUnder)
        ScriptHandlerMgr::getInstance()->dropCustomHandler(_filedUnder, _handler);
    else if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine())
        engine->releaseHandler(_handler);
}

}  // namespace mg
