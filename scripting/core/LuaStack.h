#pragma once
#include <lua.hpp>

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "scripting/core/LuaValue.h"
#include "scripting/core/ResumeChain.h"

namespace mg {
class __Array;

// Reads a handler's results from the top of the stack and pops them.
using LuaResultReader = std::function<void(lua_State*, int)>;

// Owns the Lua state: sets it up, loads and runs scripts, pushes native
// values and calls Lua functions under protection. Every protected call
// raises the call depth while it runs; an engine assertion raised while the
// depth is above 0 becomes a Lua error. A call of a function the engine calls
// back (a handler, a listener, a timer: every call but a script's run) also
// raises the callback depth: engine work is under way below it.
//
// Lua's collector keeps its own pace. A finalizer can run at any allocation
// on the Lua heap and its error leaves from there, so the host allocates on
// the Lua heap only inside a protected call: the pushes of a call's arguments
// run inside the call (callHandlerWith, callPushedFunction), and their error
// is the call's. Each protected call's message handler looks the scripts'
// hook "__G__TRACKBACK__" up when an error comes, not before the call.
class LuaStack : public Ref {
public:
    static LuaStack* create();
    static LuaStack* wrapState(lua_State* L);

    ~LuaStack() override;

    virtual void addScriptPath(const char* path);
    virtual void addScriptLoader(lua_CFunction func);
    virtual int reloadScriptModule(const char* moduleName);
    virtual int dropScriptObject(Ref* object);
    virtual void releaseHandler(int handler);
    virtual int rebindHandler(int handler);
    virtual int runScriptText(const char* text);
    virtual int executeScriptFile(const char* filename);
    virtual int executeNamedGlobal(const char* name);
    virtual void clearStack();
    virtual void pushIntValue(int value);
    virtual void pushFloatValue(float value);
    virtual void pushLongValue(long value);
    virtual void pushBoolValue(bool value);
    virtual void pushTextWithLength(const char* text, size_t length);
    virtual void pushText(const char* text);
    virtual void pushNilValue();
    virtual void pushRefObject(Ref* object, const char* typeName);
    virtual void pushVariant(const LuaValue& value);
    virtual void pushVariantMap(const LuaValueMap& map);
    virtual void pushVariantList(const LuaValueList& list);
    virtual bool pushHandlerFunction(int handler);

    // Calls the handler with what push pushes inside the protected call, so
    // that an error raised while the arguments are made (a finalizer run by
    // an allocation, a metamethod) is the handler's own:
    //     stack->callHandlerWith(handler, [&](lua_State* L) { ...push...; return numArgs; });
    // Answers the first result as an int (0 without a function or on an
    // error). The form with read reads numResults results (read(L, n)) inside
    // the call and answers 0 on an error, else 1 (also without a function).
    template <class Push>
    int callHandlerWith(int handler, Push&& push) {
        PushedCall call{handler, 1, &pushThrough<Push>, &push};
        runPushedCall(call, false);
        return call.result;
    }
    template <class Push, class Read>
    int callHandlerWith(int handler, int numResults, Push&& push, Read&& read) {
        PushedCall call{handler, numResults, &pushThrough<Push>, &push, &readThrough<Read>, &read};
        return runPushedCall(call, false) == 0 || call.missing ? 1 : 0;
    }
    // Calls what push pushes: the function, then its arguments; push answers
    // their count, or -1 to call nothing (it has logged why). asScript as
    // for runFunction. Answers the first result as an int.
    template <class Push>
    int callPushedFunction(Push&& push, bool asScript) {
        PushedCall call{kPushedFunction, 1, &pushThrough<Push>, &push};
        runPushedCall(call, asScript);
        return call.result;
    }
    // Runs host work on the Lua state (push, answering -1) inside a
    // protected call, for work no error may leave (a destructor's): an error
    // raised meanwhile goes to the scripts' hook or the log.
    template <class Work>
    void runProtected(Work&& work) {
        auto push = [&](lua_State*) {
            work();
            return -1;
        };
        callPushedFunction(push, false);
    }

    // A handler call whose arguments allocate nothing on the Lua heap
    // (numbers, booleans, kept texts), set up before they are pushed:
    //     LuaStack::HandlerCall call;
    //     if (!stack->openHandlerCall(handler, call)) return 0;
    //     ...push the arguments...
    //     return stack->finishHandlerCall(call);
    // open pushes three values (the message handler, the table of handler
    // functions, then the function);
    // without a function it logs, pushes nothing and answers false. finish
    // calls the function with what was pushed after them, with one result
    // answered as callHandler does, and leaves the stack as open found it.
    struct HandlerCall {
        int base = 0;  // stack height before open
    };
    bool openHandlerCall(int handler, HandlerCall& call);
    int finishHandlerCall(const HandlerCall& call);
    // A text pushed as a Lua string kept in the registry: a push of a text
    // made on the current state hashes and allocates nothing. Texts handed
    // to keepTexts are made when a state is set up; any other is made at its
    // first push on a state (an allocation, which may run a finalizer).
    struct KeptText {
        const char* text;
        int ref = 0;
        unsigned long state = 0;  // the serial of the state ref belongs to
    };
    void pushKeptText(KeptText& kept) {
        if (kept.state != _stateSerial) keepText(kept);
        lua_rawgeti(_state, LUA_REGISTRYINDEX, kept.ref);
    }
    // Makes the texts on the current state now and on each state attached
    // later; they must live as long as the stack.
    void keepTexts(KeptText* texts, size_t count);
    // These call a function with arguments the caller pushed already: for
    // arguments that allocate nothing on the Lua heap, or a caller inside a
    // script's own call (whose error an allocation's would be).
    virtual int callHandlerWithResults(int handler, int numArgs, int numResults, const LuaResultReader& reader);
    // Calls the function below the numArgs arguments as engine work calls a
    // script back (counted in the callback depth); runFunction calls it as a
    // script runs (the entry script, a chunk, a test file's top level), not
    // counted. Both answer the first result as an int.
    virtual int callFunction(int numArgs);
    int runFunction(int numArgs);
    virtual int callHandler(int handler, int numArgs);
    virtual int callHandlerIntoArray(int handler, int numArgs, int numResults, __Array* resultArray);
    virtual bool reportAssert(const char* message);
    virtual void setScriptKeyAndSign(const char* key, int keyLength, const char* sign, int signLength);
    virtual void clearScriptKeyAndSign();

    // Called with the message of each error that a protected call hands to
    // the scripts' error hook, before the hook runs (an error without a hook
    // is logged instead); for a program that watches the scripts. Null, the
    // default, watches nothing.
    using HookedErrorObserver = void (*)(const char* message, size_t length);
    static void setHookedErrorObserver(HookedErrorObserver observer);

    // The state requestInterrupt reaches (null: none); the start-up names it
    // once the modules are open, before the first script runs.
    static void setInterruptible(lua_State* L);
    // Makes the script that runs on that state raise the error "interrupted",
    // at its next instruction and again every 1000 instructions, until
    // clearInterrupt. Only on the thread that runs the state (also in a
    // signal handler there). A loop that the JIT compiler made machine code
    // runs no hook and goes on.
    static void requestInterrupt();
    static void clearInterrupt();

    bool openState();
    bool attachState(lua_State* L);

    lua_State* getState() const { return _state; }
    int getCallDepth() const { return _callDepth; }
    // How many functions the engine called back are running now. A call
    // back that would run more than kMaxCallbackDepth of them inside one
    // another is refused: an error takes the function's place (reported as
    // the function's own would be), so a script that makes the engine call
    // it back without end stops there instead of overflowing the C stack.
    int getCallbackDepth() const { return _callbackDepth; }
    static constexpr int kMaxCallbackDepth = 200;
    // Whether the Lua that runs now runs inside engine work: a function the
    // engine called back, or Lua the engine ran without a handler (a
    // finalizer, a metamethod): Lua outside the scripts the host runs
    // (runFunction), or in the innermost of them below a C function other
    // than the one asking and pcall, xpcall, require, dofile, collectgarbage
    // and the resumes of coroutines, in the running coroutine or in any
    // thread that resumed it, or more than kMaxWalkedLevels calls deep in
    // them. False when no Lua runs.
    bool isInsideCallback();
    static constexpr int kMaxWalkedLevels = 1000;
    bool isDecryptionEnabled() const { return _decryptionEnabled; }

    // Compiles a chunk, deciphering it first when it carries the signature.
    // Returns luaL_loadbuffer's status; the chunk or the error message is left on L.
    int loadScriptBuffer(lua_State* L, const unsigned char* chunk, size_t size, const char* chunkName);
    bool loadZipChunks(const char* zipFilePath);

    // Lua C function: loads every chunk of the zip archive named at the top of
    // the stack into package.preload; one boolean result.
    static int luaLoadChunksFromZIP(lua_State* L);

    // The Lua threads running now (coroutines the scripts resume).
    const ResumeChain& resumes() const { return _resumes; }

protected:
    LuaStack() = default;

private:
    // A call whose pushes run inside its protected call.
    static constexpr int kPushedFunction = -1;  // no handler id is negative
    struct PushedCall {
        int handler;  // kPushedFunction: push pushes the function too
        int numResults;
        int (*push)(void* context, lua_State* L);
        void* pushContext;
        void (*read)(void* context, lua_State* L, int numResults) = nullptr;
        void* readContext = nullptr;
        int result = 0;
        bool missing = false;  // the handler had no function
        bool refused = false;  // nested too deep: the function's place is an error
        LuaStack* stack = nullptr;
    };
    template <class Push>
    static int pushThrough(void* context, lua_State* L) {
        return (*static_cast<std::remove_reference_t<Push>*>(context))(L);
    }
    template <class Read>
    static void readThrough(void* context, lua_State* L, int numResults) {
        (*static_cast<std::remove_reference_t<Read>*>(context))(L, numResults);
    }
    // Calls call under protection through the kept trampoline; answers the status.
    int runPushedCall(PushedCall& call, bool asScript);
    static int pushedCall(lua_State* L);
    // The message handler of every protected call (see handleError).
    static int handleError(lua_State* L);
    // Pushes a C function kept in the registry at slot (no allocation).
    void pushKept(int slot) { lua_rawgeti(_state, LUA_REGISTRYINDEX, slot); }
    bool hasSignature(const unsigned char* data, size_t size) const;
    // Makes kept's reference on the current state.
    void keepText(KeptText& kept);
    // Makes the stack's own kept texts and those handed to keepTexts.
    void keepAllTexts();
    // Fills the registry slots kept values take first (see kReservedSlots).
    void reserveRegistrySlots();
    // Pops the top into the registry: into a reserved slot while one is free,
    // else under a new reference; answers the key.
    int keepTop();
    // Keeps a reference to the table of handler functions, when there is one.
    void keepHandlerTable();
    // Notes the standard library's functions that run a script's own code
    // (pcall, xpcall, require, dofile, and collectgarbage its finalizers).
    void keepScriptRunners();
    // How many Lua call levels are running.
    int runningLevels() const;
    // Inserts the message handler below the function at index
    // -(numArgs + 1); answers its stack index.
    int insertMessageHandler(int numArgs);
    // Pushes the handler function table and the handler's function; without a
    // function, logs, pushes nothing and answers false.
    bool pushFunctionOf(int handler);
    // The value at the top as the int a call answers.
    static int resultAsInt(lua_State* L);
    // Calls the function below the numArgs arguments with the message
    // handler at stack index handler, counted as a callback unless asScript;
    // on an error logs the message when no hook took it, and pops it and the
    // message handler.
    int protectedCall(int numArgs, int numResults, int handler, bool asScript = false);
    // callFunction and runFunction.
    int callTop(int numArgs, bool asScript);
    // Readies the stack for a new state: a serial of its own, the references
    // kept for the one before forgotten.
    void beginState();
    // Keeps the C functions the calls push (message handler, trampoline,
    // global look-up) in reserved registry slots.
    void keepCallFunctions();

    lua_State* _state = nullptr;
    KeptText _tracebackName{"__G__TRACKBACK__"};
    std::vector<KeptText*> _keptTexts;
    unsigned long _stateSerial = 0;
    // Registry slots filled when the state opens, before the registrations,
    // so that the values kept in them are in the registry's array part.
    static constexpr int kReservedSlots = 32;
    int _reservedSlots[kReservedSlots] = {};
    int _reservedUsed = kReservedSlots;
    int _handlerTable = 0;   // registry reference to the table of handler functions, 0 until first used
    int _callDepth = 0;
    // Registry slots of the message handler, the trampoline of pushed calls
    // and the protected global look-up.
    int _messageHandler = 0;
    int _trampoline = 0;
    int _globalLookUp = 0;
    ResumeChain _resumes;
    int _callbackDepth = 0;
    // The Lua call levels below the innermost script the host runs
    // (runFunction); -1 while none runs.
    int _scriptBase = -1;
    // Those functions of the state, kept in the registry.
    static constexpr int kScriptRunners = 5;
    const void* _scriptRunners[kScriptRunners] = {};
    bool _decryptionEnabled = false;
    char* _key = nullptr;
    int _keyLength = 0;
    char* _sign = nullptr;
    int _signLength = 0;
};

// The globals "print" and "release_print".
int printToLog(lua_State* L);
int releasePrintToLog(lua_State* L);

// The searcher that require uses to find ".luac" and ".lua" files through the
// engine's file system along package.path.
int scriptModuleLoader(lua_State* L);

}  // namespace mg
