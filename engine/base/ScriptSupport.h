#pragma once
#include <string>
#include <typeinfo>
#include <vector>

namespace mg {
class Ref;
class Touch;
class Event;

// Kinds of EngineEventRecord, handed to ScriptEngineProtocol::dispatchScriptEvent.
enum class EngineEventKind : int {
    Node = 0,
    MenuItem = 1,
    CallFunc = 2,
    Schedule = 3,
    LayerTouch = 4,
    LayerTouches = 5,
    Keypad = 6,
    Accelerometer = 7,
    Control = 8,
    Common = 9,
};

// Node actions carried by a kind 0 record.
enum NodeScriptAction : int {
    kNodeOnEnter = 0,
    kNodeOnExit = 1,
    kNodeOnEnterTransitionDidFinish = 2,
    kNodeOnExitTransitionDidStart = 3,
    kNodeOnCleanup = 4,
};

struct EngineEventRecord {
    EngineEventRecord(int k, void* d) : kind(k), data(d) {}
    EngineEventRecord(EngineEventKind k, void* d) : kind(static_cast<int>(k)), data(d) {}
    int kind;
    void* data;
};

struct ObjectValueRecord {
    ObjectValueRecord(void* o, void* v) : object(o), value(v) {}
    void* object;
    void* value;
};

struct ScheduleEventRecord {
    ScheduleEventRecord(int h, float e) : handler(h), elapse(e) {}
    int handler;
    float elapse;
};

struct LayerTouchRecord {
    LayerTouchRecord(int a, void* l, Touch* t, Event* e) : action(a), layer(l), touch(t), event(e) {}
    int action;
    void* layer;
    Touch* touch;
    Event* event;
};

struct LayerTouchesRecord {
    LayerTouchesRecord(int a, void* l, const std::vector<Touch*>* t, Event* e)
        : action(a), layer(l), touches(t), event(e) {}
    int action;
    void* layer;
    const std::vector<Touch*>* touches;
    Event* event;
};

struct KeypadEventRecord {
    KeypadEventRecord(int k, void* l) : keyCode(k), layer(l) {}
    int keyCode;
    void* layer;
};

struct CommonEventRecord {
    CommonEventRecord(int h, const char* name, Ref* source, const char* sourceType);
    int handler;
    char eventName[64];
    Ref* eventSource;
    char eventSourceClassName[64];
};

// The engine's interface to a script engine. The engine reaches the installed
// engine through ScriptEngineManager.
class ScriptEngineProtocol {
public:
    ScriptEngineProtocol() = default;
    virtual ~ScriptEngineProtocol() = default;

    virtual int getScriptKind() = 0;
    // Called when an object that was pushed to scripts is destroyed.
    virtual void dropScriptObject(Ref* object) = 0;
    // Called when an object that is not reference counted (a singleton such
    // as the file utilities) is destroyed: scripts may still hold it.
    virtual void dropPlainObject(void* object, const std::type_info& type) {
        (void)object;
        (void)type;
    }
    virtual void releaseHandler(int handler) = 0;
    virtual int rebindHandler(int handler) = 0;
    virtual int runScriptText(const char* text) = 0;
    virtual int executeScriptFile(const char* path) = 0;
    virtual int executeNamedGlobal(const char* name) = 0;
    virtual int dispatchScriptEvent(EngineEventRecord* record) = 0;
    // Answers true when the script engine took the assertion.
    virtual bool reportAssert(const char* message) = 0;
    // True while a script function the engine called back runs (a handler,
    // a listener, a timer, an action's function): engine work is under way
    // below it.
    virtual bool isRunningCallback() { return false; }
    virtual void setCalledFromScript(bool called) { _calledFromScript = called; }
    virtual bool isCalledFromScript() { return _calledFromScript; }
    // Configuration texts for scripts; false when nobody took it.
    virtual bool forwardConfigToScript(int kind, const std::string& text) = 0;

protected:
    bool _calledFromScript = false;
};

class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();
    static void destroyInstance();

    // Takes ownership; a previous engine is deleted.
    void setScriptEngine(ScriptEngineProtocol* engine);
    ScriptEngineProtocol* getScriptEngine() const { return _engine; }
    void removeScriptEngine();

private:
    ScriptEngineManager() = default;
    ~ScriptEngineManager();
    ScriptEngineProtocol* _engine = nullptr;
};

}  // namespace mg

// The engine's assertion hand-off: offers the message to the script engine.
bool mg_assert_script_compatible(const char* message);
