#pragma once
#include <lua.hpp>

#include <string>

#include "engine/base/ScriptSupport.h"
#include "scripting/core/LuaStack.h"

namespace mg {

// The engine's script engine: owns the one LuaStack and turns engine events
// and handler events into Lua calls.
class LuaEngine : public ScriptEngineProtocol {
public:
    static LuaEngine* getInstance();
    ~LuaEngine() override;

    int getScriptKind() override { return 1; }
    void dropScriptObject(Ref* object) override;
    void releaseHandler(int handler) override;
    int rebindHandler(int handler) override;
    int runScriptText(const char* text) override;
    int executeScriptFile(const char* path) override;
    int executeNamedGlobal(const char* name) override;
    int dispatchScriptEvent(EngineEventRecord* record) override;
    bool reportAssert(const char* message) override;
    bool forwardConfigToScript(int kind, const std::string& text) override;

    virtual void addScriptPath(const char* path);
    virtual void addScriptLoader(lua_CFunction func);
    virtual int reloadScriptModule(const char* moduleName);

    bool initStack();
    LuaStack* getStack() const { return _stack; }

private:
    LuaEngine() = default;

    LuaStack* _stack = nullptr;
};

}  // namespace mg
