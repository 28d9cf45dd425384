/*
 * Implements the instant action that scripts create. create wraps a callback in an autoreleased
 * action. execute runs that callback with the action and its target, holding the action meanwhile.
 * clone files a new handler id for the same Lua function under the copy, through the script
 * engine. The destructor removes every handler filed under the action.
 */
#include "scripting/core/LuaCallFunc.h"

#include "engine/base/RefHold.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace mg {

using HandlerType = ScriptHandlerMgr::HandlerType;

LuaCallFunc* LuaCallFunc::create(const Callback& callback) {
    auto* action = new LuaCallFunc();
    if (!action->initWithCallback(callback)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

LuaCallFunc::~LuaCallFunc() { ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(this); }

bool LuaCallFunc::initWithCallback(const Callback& callback) {
    _callback = callback;
    return true;
}

void LuaCallFunc::execute() {
    RefHold hold(this);  // the script may drop the last reference to the action
    if (_callback)
        _callback(this, getTarget());
    else
        CallFuncN::execute();
}

LuaCallFunc* LuaCallFunc::clone() const {
    auto* handlers = ScriptHandlerMgr::getInstance();
    const int handler = handlers->findObjectHandler(const_cast<LuaCallFunc*>(this), HandlerType::CallFuncAction);
    if (!handler) return nullptr;
    auto* copy = new LuaCallFunc();
    if (_callback) copy->initWithCallback(_callback);
    copy->autorelease();
    auto* engine = ScriptEngineManager::getInstance()->getScriptEngine();
    // The copy is a different object and needs its own filed id, because the destructor removes
    // only the handlers filed under this action; without a script engine the copy is bound under
    // -1.
    const int rebound = engine ? engine->rebindHandler(handler) : -1;
    handlers->bindObjectHandler(copy, rebound, HandlerType::CallFuncAction);
    return copy;
}

}  // namespace mg
