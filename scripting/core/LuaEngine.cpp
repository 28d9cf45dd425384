#include "scripting/core/LuaEngine.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"

namespace mg {
namespace {

LuaEngine* g_instance = nullptr;

// Runs a stack operation and then drops what it left above the entry height,
// so a call made inside a binding keeps that binding's arguments.
template <class Operation>
int keepingStack(LuaStack* stack, Operation operation) {
    lua_State* L = stack->getState();
    const int top = lua_gettop(L);
    const int result = operation();
    lua_settop(L, top);
    return result;
}

}  // namespace

LuaEngine* LuaEngine::getInstance() {
    if (!g_instance) {
        g_instance = new LuaEngine();
        g_instance->initStack();
    }
    return g_instance;
}

LuaEngine::~LuaEngine() {
    MG_SAFE_RELEASE(_stack);
    _stack = nullptr;
    if (g_instance == this) g_instance = nullptr;
}

bool LuaEngine::initStack() {
    _stack = LuaStack::create();
    _stack->retain();
    return true;
}

void LuaEngine::dropScriptObject(Ref* object) { _stack->dropScriptObject(object); }

void LuaEngine::releaseHandler(int handler) { _stack->releaseHandler(handler); }

int LuaEngine::rebindHandler(int handler) {
    return keepingStack(_stack, [&] { return _stack->rebindHandler(handler); });
}

int LuaEngine::runScriptText(const char* text) {
    return keepingStack(_stack, [&] { return _stack->runScriptText(text); });
}

int LuaEngine::executeScriptFile(const char* path) {
    return keepingStack(_stack, [&] { return _stack->executeScriptFile(path); });
}

int LuaEngine::executeNamedGlobal(const char* name) {
    return keepingStack(_stack, [&] { return _stack->executeNamedGlobal(name); });
}

int LuaEngine::dispatchScriptEvent(EngineEventRecord*) { return 0; }

bool LuaEngine::reportAssert(const char* message) { return _stack->reportAssert(message); }

bool LuaEngine::forwardConfigToScript(int kind, const std::string& text) {
    lua_State* L = _stack->getState();
    lua_getglobal(L, "__onParseConfig");
    if (!lua_isfunction(L, -1)) {
        log("[LUA ERROR] name '%s' does not represent a Lua function", "__onParseConfig");
        lua_pop(L, 1);
        return false;
    }
    _stack->pushIntValue(kind);
    _stack->pushText(text.c_str());
    return _stack->callFunction(2) != 0;
}

void LuaEngine::addScriptPath(const char* path) { _stack->addScriptPath(path); }

void LuaEngine::addScriptLoader(lua_CFunction func) { _stack->addScriptLoader(func); }

int LuaEngine::reloadScriptModule(const char* moduleName) { return _stack->reloadScriptModule(moduleName); }

}  // namespace mg
