#pragma once
#include <lua.hpp>

#include <string>

#include "engine/base/ScriptSupport.h"
#include "scripting/core/LuaStack.h"

namespace mg {
class Node;
class __NotificationCenter;

// The engine's script engine: owns the one LuaStack, forwards execution and
// handler bookkeeping to it, and turns script events (kinds 0 to 9) and
// handler events (types 21 to 51) into calls of the Lua handlers filed in
// ScriptHandlerMgr. A dispatch answers the handler's result, 0 when none ran,
// and leaves the Lua stack as it found it.
class LuaEngine : public ScriptEngineProtocol {
public:
    static LuaEngine* getInstance();
    ~LuaEngine() override;

    int getScriptKind() override { return 1; }
    void dropScriptObject(Ref* object) override;
    // Clears the userdata that stands for the object, so that calls through
    // it raise the bindings' "invalid 'cobj'" error instead of reaching freed memory.
    void dropPlainObject(void* object, const std::type_info& type) override;
    void releaseHandler(int handler) override;
    int rebindHandler(int handler) override;
    int runScriptText(const char* text) override;
    int executeScriptFile(const char* path) override;
    int executeNamedGlobal(const char* name) override;
    int dispatchScriptEvent(EngineEventRecord* record) override;
    bool reportAssert(const char* message) override;
    bool isRunningCallback() override { return _stack->isInsideCallback(); }
    bool forwardConfigToScript(int kind, const std::string& text) override;

    virtual void addScriptPath(const char* path);
    virtual void addScriptLoader(lua_CFunction func);
    virtual int reloadScriptModule(const char* moduleName);
    // Slots kept for engines that call them; they do nothing.
    virtual int reservedHook1(void*, void*) { return 0; }
    virtual int reservedHook2(void*) { return 0; }
    virtual int runNotificationHandler(__NotificationCenter* center, const char* name);
    virtual int reservedHook3(void*, void*) { return 0; }
    virtual int runScheduleHandler(int handler, float elapsed, Node* node);
    virtual int reservedHook4(void*, void*, void*) { return 0; }
    virtual int reservedHook5(void*, void*, void*) { return 0; }
    virtual int reservedHook6(void*, void*) { return 0; }
    virtual int reservedHook7(void*, void*) { return 0; }
    virtual int runEventHandler(int handler, const char* eventName, Ref* source, const char* sourceTypeName);
    virtual int dispatchHandlerEventWithResults(int type, ObjectValueRecord* record, int numResults,
                                                const LuaResultReader& reader);
    virtual int dispatchHandlerEvent(int type, ObjectValueRecord* record);

    bool initStack();
    LuaStack* getStack() const { return _stack; }

    // Script events, by kind.
    int runNodeEvent(void* data);
    int runMenuClickEvent(void* data);
    int runCallFuncEvent(void* data);
    int runSchedulerEvent(void* data);
    int runLayerTouchEvent(void* data);
    int runLayerTouchesEvent(void* data);
    int runKeypadEvent(void* data);
    int runAccelerometerEvent(void* data);
    int runControlEvent(void* data);
    int runCommonEvent(void* data);

    // Handler events, by group of types.
    int runScrollViewEvent(int type, ObjectValueRecord* record);
    int runTableDataSourceEvent(int type, ObjectValueRecord* record, int numResults, const LuaResultReader& reader);
    int runAssetsManagerEvent(int type, ObjectValueRecord* record);
    int runArmatureEvent(int type, ObjectValueRecord* record);
    int runAccelerationListenerEvent(int type, ObjectValueRecord* record);
    int runCustomListenerEvent(int type, ObjectValueRecord* record);
    int runKeyboardListenerEvent(int type, ObjectValueRecord* record);
    int runTouchListenerEvent(int type, ObjectValueRecord* record);
    int runTouchesListenerEvent(int type, ObjectValueRecord* record);
    int runMouseListenerEvent(int type, ObjectValueRecord* record);

private:
    LuaEngine() = default;
    // The handler filed for the record's object under the type; 0 for a record
    // without object or payload.
    int handlerFor(ObjectValueRecord* record, int type) const;

    LuaStack* _stack = nullptr;
    // Event names pushed as kept Lua strings.
    LuaStack::KeptText _nodeEventNames[5] = {
        {"enter"}, {"exit"}, {"enterTransitionFinish"}, {"exitTransitionStart"}, {"cleanup"}};
    LuaStack::KeptText _touchPhaseNames[4] = {{"began"}, {"moved"}, {"ended"}, {"cancelled"}};
};

}  // namespace mg
