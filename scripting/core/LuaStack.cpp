/*
 * Owns one Lua state and carries all host-to-Lua traffic through it. It opens or wraps the state
 * and registers the bindings, pushes values, and calls handler functions by id under a message
 * handler. It also loads scripts from files, zips and module paths, deciphering those that begin
 * with the set signature. Every protected call goes through protectedCall, which keeps the call
 * and callback depths, the script base that isInsideCallback reads, and the interrupt watch.
 * beginState and reserveRegistrySlots make the registry references that calls push, so openState
 * makes them before registering the bindings. A failed call's error goes to the global hook named
 * by _tracebackName when one is defined, and to the log otherwise.
 */
#include "scripting/core/LuaStack.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/base/Data.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Double.h"
#include "engine/deprecated/__String.h"
#include "engine/base/Log.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/ScriptInterrupt.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ZipFile.h"
#include "scripting/auto/lua_modules.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/core/xxtea.h"

namespace mg {
namespace {

// globals[name] with the globals' metamethods, for a protected call.
int lookUpGlobal(lua_State* L) {
    // The name is the only argument. lua_gettable, unlike a raw get, runs an __index metamethod on
    // the globals, and that metamethod may raise; handleError therefore runs this under lua_pcall.
    lua_gettable(L, LUA_GLOBALSINDEX);
    return 1;
}

// Process-wide rather than per stack: set through setHookedErrorObserver, and handed the error
// text each time the scripts' hook takes an error.
LuaStack::HookedErrorObserver g_hookedErrorObserver = nullptr;

// The state an interruption reaches.
std::atomic<lua_State*> g_interruptible{nullptr};

// Raises "interrupted" where the running function is; the next time after
// 1000 instructions, so that the error's handler runs first.
void interruptHook(lua_State* L, lua_Debug*) {
    // This replaces the call, return and count-1 hook that requestInterrupt set. It stays until
    // clearInterrupt removes it, so a script that catches the error with pcall is stopped again.
    lua_sethook(L, interruptHook, LUA_MASKCOUNT, 1000);
    lua_Debug running;
    // Level 0 is the function running when the hook fired. A C function has no current line (the
    // value is not positive), so it gets the bare message.
    if (lua_getstack(L, 0, &running) && lua_getinfo(L, "Sl", &running) && running.currentline > 0)
        lua_pushfstring(L, "%s:%d: interrupted", running.short_src, running.currentline);
    else
        lua_pushliteral(L, "interrupted");
    lua_error(L);
}

// Answered by the message handler when the scripts' hook took the error.
int g_hookRanMark;
// Only the address matters: no Lua value can equal this light userdata, and protectedCall compares
// it against the top of the stack after a failed call.
void* const kHookRan = &g_hookRanMark;

// Stands in for a function called back too deep inside other callbacks.
int refuseNestedCallback(lua_State* L) {
    // luaL_error does not return; the return statement only keeps the lua_CFunction signature.
    return luaL_error(L, "callbacks nested too deep: more than %d run inside one another",
                      LuaStack::kMaxCallbackDepth);
}

// A name without its ".luac" (cut at the last occurrence) or trailing ".lua".
std::string stripScriptExtension(const std::string& name) {
    // rfind takes the last match and cuts everything after it: "a.luac.bak" gives "a", "x.luac"
    // gives "x", "x.lua" gives "x", and "x.lua.txt" stays as it is.
    const size_t luac = name.rfind(".luac");
    if (luac != std::string::npos) return name.substr(0, luac);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".lua") == 0) return name.substr(0, name.size() - 4);
    return name;
}

const char* errorText(lua_State* L, int index) {
    // lua_tostring converts numbers but gives null for tables, nil and other values, so those get
    // the fixed text.
    const char* text = lua_tostring(L, index);
    return text ? text : "(error object is not a string)";
}

// The compiler's own message of a syntax error (at the top of the stack)
// follows on a line of its own.
void logLoadStatus(lua_State* L, int status, const char* chunkName) {
    // Status 0 logs nothing. For any other status, the message the loader left on the stack stays
    // there for the caller.
    switch (status) {
        case 0: break;
        case LUA_ERRSYNTAX:
            log("[LUA ERROR] load \"%s\", error: syntax error during pre-compilation.", chunkName);
            log("%s", errorText(L, -1));
            break;
        case LUA_ERRMEM: log("[LUA ERROR] load \"%s\", error: memory allocation error.", chunkName); break;
        case LUA_ERRFILE: log("[LUA ERROR] load \"%s\", error: cannot open/read file.", chunkName); break;
        default: log("[LUA ERROR] load \"%s\", error: unknown.", chunkName); break;
    }
}

// The core binding set; each registration expects the ones before it.
void registerCoreBindings(lua_State* L) { mgbind::openBindingModules(L, mgbind::ModulePhase::State); }

// Calls require with the module name at index 1 and answers nothing.
int requireModule(lua_State* L) {
    // require goes below the name, so lua_call passes the name as its only argument. Its results
    // are dropped; package.loaded keeps whatever require stored.
    lua_getglobal(L, "require");
    lua_insert(L, 1);
    lua_call(L, 1, 0);
    return 0;
}

// Callers pass a positive length. A null return means allocation failed, and setScriptKeyAndSign
// then frees both copies.
char* copyBytes(const char* bytes, int length) {
    auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(length)));
    if (copy) std::memcpy(copy, bytes, static_cast<size_t>(length));
    return copy;
}

// The key or signature bytes are zeroed before they are freed. Resetting both out-parameters makes
// a second call do nothing.
void wipeAndFree(char*& bytes, int& length) {
    if (bytes) {
        std::memset(bytes, 0, static_cast<size_t>(length));
        std::free(bytes);
    }
    bytes = nullptr;
    length = 0;
}

}  // namespace

// ---- creation ----

LuaStack* LuaStack::create() {
    auto* stack = new LuaStack();
    stack->openState();
    stack->autorelease();
    return stack;
}

// Unlike create, the wrapped state gets no libraries, bindings, loader or reserved slots, so
// keepTop falls back to luaL_ref. The destructor still closes the wrapped state.
LuaStack* LuaStack::wrapState(lua_State* L) {
    auto* stack = new LuaStack();
    stack->attachState(L);
    stack->autorelease();
    return stack;
}

LuaStack::~LuaStack() {
    lua_State* open = _state;
    // Only the stack whose state is the interruptible one clears that state and the interrupt
    // handlers; compare_exchange leaves another stack's registration untouched.
    if (open && g_interruptible.compare_exchange_strong(open, nullptr)) scriptinterrupt::setHandlers(nullptr, nullptr);
    if (_state) lua_close(_state);
    _state = nullptr;
    wipeAndFree(_key, _keyLength);
    wipeAndFree(_sign, _signLength);
}

bool LuaStack::attachState(lua_State* L) {
    // Always answers true. With a null state only the fields that beginState resets change.
    _state = L;
    beginState();
    if (_state) {
        keepScriptRunners();
        keepAllTexts();
    }
    return true;
}

bool LuaStack::openState() {
    // luaL_newstate gives null when it cannot allocate. beginState runs anyway, so the fields are
    // reset before the early return.
    _state = luaL_newstate();
    beginState();
    if (!_state) return false;
    luaL_openlibs(_state);
    _resumes.install(_state);
    // Reads pcall, xpcall, require, dofile and collectgarbage straight after the standard
    // libraries open, before any binding could replace those globals.
    keepScriptRunners();
    toluafix_create_tables(_state);
    // The tolua layer is open before anything reads its tables.
    toluafix_open(_state);
    // Makes the reserved slots; keepHandlerTable and keepAllTexts then take the first of them.
    reserveRegistrySlots();

    const luaL_Reg globals[] = {{"print", printToLog}, {"release_print", releasePrintToLog}, {nullptr, nullptr}};
    // luaL_register with "_G" adds the two functions to the globals and leaves the globals table
    // on the stack, hence the pop.
    luaL_register(_state, "_G", globals);
    lua_pop(_state, 1);

    // The registrations that follow refill the map for this state.
    luaTypeNameByTypeId.clear();
    // The binding modules need the tolua tables and the reserved slots made above. Class tables
    // are linked only after every module is registered.
    registerCoreBindings(_state);
    toluafix_link_class_tables(_state);

    // Added as package.loaders[2] (see addScriptLoader), so the preload searcher still comes first
    // and this loader runs before the standard path searcher.
    addScriptLoader(scriptModuleLoader);
    return true;
}

// ---- print ----

int printToLog(lua_State* L) {
    // Joins every argument with tabs, as print does, but without calling tostring. Tables,
    // functions, threads and light userdata show as their type, booleans as true or false, strings
    // and numbers as their text, and full userdata as their type name.
    std::string text;
    const int n = lua_gettop(L);
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += '\t';
        switch (lua_type(L, i)) {
            case LUA_TTABLE: text += "table"; break;
            case LUA_TNIL: text += "nil"; break;
            case LUA_TBOOLEAN: text += lua_toboolean(L, i) ? "true" : "false"; break;
            case LUA_TFUNCTION: text += "function"; break;
            case LUA_TLIGHTUSERDATA: text += "lightuserdata"; break;
            case LUA_TTHREAD: text += "thread"; break;
            default: {
                size_t len = 0;
                const char* s = lua_tolstring(L, i, &len);
                if (s)
                    text.append(s, len);
                else
                    text += lua_typename(L, lua_type(L, i));
                break;
            }
        }
    }
    logLine("[LUA-print] " + text);
    return 0;
}

int releasePrintToLog(lua_State* L) { return printToLog(L); }

// ---- execution ----

int LuaStack::runScriptText(const char* text) {
    // A null text answers 0 without making a call.
    if (!text) return 0;
    return callPushedFunction(
        [&](lua_State* L) {
            // When loading fails, the compiler's message sits where the function would be;
            // pushedCall calls nothing, and runPushedCall's settop discards the message.
            if (luaL_loadstring(L, text) == 0) return 0;
            log("value at stack [%d] is not function", -1);
            return -1;
        },
        true);
}

int LuaStack::executeNamedGlobal(const char* name) {
    return callPushedFunction(
        [&](lua_State* L) {
            // A plain getfield, so any metamethod on the globals runs here, inside the protected
            // call.
            lua_getfield(L, LUA_GLOBALSINDEX, name);
            if (lua_isfunction(L, -1)) return 0;
            log("[LUA ERROR] name '%s' does not represent a Lua function", name);
            return -1;
        },
        true);
}

void LuaStack::clearStack() { lua_settop(_state, 0); }

// ---- pushes ----

void LuaStack::pushIntValue(int value) { lua_pushinteger(_state, value); }
void LuaStack::pushFloatValue(float value) { lua_pushnumber(_state, value); }
// Goes through lua_Number, so a long wider than that type's precision is rounded.
void LuaStack::pushLongValue(long value) { lua_pushnumber(_state, static_cast<lua_Number>(value)); }
void LuaStack::pushBoolValue(bool value) { lua_pushboolean(_state, value); }
void LuaStack::pushTextWithLength(const char* text, size_t length) { lua_pushlstring(_state, text, length); }

void LuaStack::pushText(const char* text) {
    // A null text pushes nil, not an empty string.
    if (text)
        lua_pushstring(_state, text);
    else
        lua_pushnil(_state);
}

void LuaStack::pushNilValue() { lua_pushnil(_state); }

void LuaStack::pushRefObject(Ref* object, const char* typeName) {
    if (!object) {
        lua_pushnil(_state);
        return;
    }
    toluafix_push_object(_state, static_cast<int>(object->_ID), &object->_luaID, object, typeName);
}

void LuaStack::pushVariant(const LuaValue& value) {
    switch (value.getKind()) {
        case LuaValueKind::Int: pushIntValue(value.intValue()); break;
        case LuaValueKind::Float: pushFloatValue(value.floatValue()); break;
        case LuaValueKind::Boolean: pushBoolValue(value.boolValue()); break;
        case LuaValueKind::String: pushText(value.textValue().c_str()); break;
        case LuaValueKind::Map: pushVariantMap(value.mapValue()); break;
        case LuaValueKind::List: pushVariantList(value.listValue()); break;
        case LuaValueKind::Object: pushRefObject(value.objectValue(), value.objectTypeName().c_str()); break;
    }
}

void LuaStack::pushVariantMap(const LuaValueMap& map) {
    // Room for three values: the table, a key and a value. Each nested map or list checks the
    // stack again for itself.
    lua_checkstack(_state, 3);
    lua_createtable(_state, 0, 0);
    for (const auto& entry : map) {
        // Keys are pushed with their length, so a key that contains zero bytes survives intact.
        lua_pushlstring(_state, entry.first.data(), entry.first.size());
        pushVariant(entry.second);
        lua_rawset(_state, -3);
    }
}

void LuaStack::pushVariantList(const LuaValueList& list) {
    lua_checkstack(_state, 3);
    lua_createtable(_state, 0, 0);
    // Lua arrays start at 1: the first element goes to index 1, and an empty list gives an empty
    // table.
    int i = 1;
    for (const auto& element : list) {
        pushVariant(element);
        lua_rawseti(_state, -2, i++);
    }
}

// ---- handlers and calls ----

void LuaStack::beginState() {
    // Counts every state begun by any stack, so the serial stored with each kept text records
    // which state its reference belongs to.
    static unsigned long serials = 0;
    _stateSerial = ++serials;
    _handlerTable = 0;
    // Marks every reserved slot as used until reserveRegistrySlots runs, so keepTop uses luaL_ref
    // in the meantime.
    _reservedUsed = kReservedSlots;
    _messageHandler = _trampoline = _globalLookUp = 0;
    _resumes.clear();
    // The message handler, trampoline and global look-up are kept first so that every later call
    // can push them.
    if (_state) keepCallFunctions();
}

void LuaStack::keepCallFunctions() {
    lua_pushlightuserdata(_state, this);
    // handleError runs as a plain C function; its upvalue is the only way it reaches this stack.
    lua_pushcclosure(_state, handleError, 1);
    _messageHandler = luaL_ref(_state, LUA_REGISTRYINDEX);
    lua_pushcfunction(_state, pushedCall);
    _trampoline = luaL_ref(_state, LUA_REGISTRYINDEX);
    lua_pushcfunction(_state, lookUpGlobal);
    _globalLookUp = luaL_ref(_state, LUA_REGISTRYINDEX);
}

void LuaStack::reserveRegistrySlots() {
    // Made before the bindings are registered: the registry's growth during
    // the registrations moves these dense integer keys into its array part,
    // where a lookup takes no hashing. Kept values take them first.
    for (int& slot : _reservedSlots) {
        lua_pushboolean(_state, 0);
        slot = luaL_ref(_state, LUA_REGISTRYINDEX);
    }
    // The slots are marked free only after all of them exist; the handler table and the texts then
    // fill the first ones in order.
    _reservedUsed = 0;
    keepHandlerTable();
    keepAllTexts();
}

void LuaStack::keepScriptRunners() {
    // isInsideCallback compares frame functions against these addresses, so a C frame belonging to
    // one of these runners does not count as a host callback. The registry table holds the
    // functions themselves.
    static const char* const names[kScriptRunners] = {"pcall", "xpcall", "require", "dofile", "collectgarbage"};
    lua_createtable(_state, kScriptRunners, 0);
    for (int i = 0; i < kScriptRunners; ++i) {
        lua_getglobal(_state, names[i]);
        _scriptRunners[i] = lua_topointer(_state, -1);
        lua_rawseti(_state, -2, i + 1);
    }
    lua_setfield(_state, LUA_REGISTRYINDEX, "mg.scriptRunners");  // they live as long as the state
}

namespace {

// How many Lua call levels run on L. Each lua_getstack walks down from the
// top: the deepest level is searched for, not counted up to.
int levelsOf(lua_State* L) {
    lua_Debug frame;
    // No level 0 means nothing runs on L at all.
    if (!lua_getstack(L, 0, &frame)) return 0;
    int low = 0, high = 1;  // level low runs; level high may not
    // Example with five levels (0 to 4): doubling probes 1, 2 and 4, which exist, then 8, which
    // fails, leaving low 4 and high 8. Bisection probes 6 and then 5, both missing, and stops with
    // low 4, so the answer is 5.
    while (lua_getstack(L, high, &frame)) {
        low = high;
        high *= 2;
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (lua_getstack(L, middle, &frame) ? low : high) = middle;
    }
    return low + 1;
}

}  // namespace

int LuaStack::runningLevels() const { return levelsOf(_state); }

bool LuaStack::isInsideCallback() {
    lua_Debug frame;
    // A handler called through protectedCall, not as a script, is still running.
    if (_callbackDepth > 0) return true;
    if (!_state) return false;
    // From the running thread down the threads that resumed it to the main
    // one, whose walk ends at the innermost script the host runs. Level 0 of
    // the running thread is the C function asking.
    const auto& chain = _resumes.threads();
    int budget = kMaxWalkedLevels;
    bool first = true;
    // rbegin is the innermost resumed coroutine; reaching rend means the main state, which is
    // walked last.
    for (auto thread = chain.rbegin();; ++thread) {
        lua_State* L = thread == chain.rend() ? _state : *thread;
        const bool main = L == _state;
        if (first && !lua_getstack(L, 0, &frame)) return false;  // the host asks
        // With a negative base no host-run script is recorded, so the answer is true.
        if (main && _scriptBase < 0) return true;
        // Counts only the levels above the script the host started. Example: 7 levels with
        // _scriptBase 3 leave 4; on the main thread the deepest of these, the script's own chunk,
        // is not checked.
        const int levels = levelsOf(L) - (main ? _scriptBase : 0);
        // The innermost script's own function (main thread) is its deepest level.
        const int end = main ? levels - 1 : levels;
        // When more frames remain than the budget allows, the answer is true without walking them,
        // so the walk stays bounded.
        if (end - budget > 0) return true;
        budget -= end;
        for (int level = first ? 1 : 0; level < end; ++level) {
            // getinfo with "f" pushes the frame's function, which is compared by address. A frame
            // that cannot be read counts as inside a callback.
            if (!lua_getstack(L, level, &frame) || !lua_getinfo(L, "Sf", &frame)) return true;
            const int f = lua_gettop(L);
            const bool runner = std::find(std::begin(_scriptRunners), std::end(_scriptRunners),
                                          lua_topointer(L, f)) != std::end(_scriptRunners) ||
                                _resumes.isResumeFunction(L, f);
            lua_pop(L, 1);
            // Any other C function between here and the script means a host callback has
            // re-entered Lua.
            if (std::strcmp(frame.what, "C") == 0 && !runner) return true;
        }
        first = false;
        // A coroutine's walk goes on to the thread that resumed it; the main thread ends the walk.
        if (main) return false;  // the last thread walked: the main one
    }
}

void LuaStack::keepHandlerTable() {
    // While the tolua function table does not exist, _handlerTable stays 0 and pushFunctionOf
    // tries again on each lookup.
    toluafix_push_function_table(_state);
    if (lua_istable(_state, -1))
        _handlerTable = keepTop();
    else
        lua_pop(_state, 1);
}

int LuaStack::keepTop() {
    // Once the reserved slots are used up, values get ordinary registry references.
    if (_reservedUsed == kReservedSlots) return luaL_ref(_state, LUA_REGISTRYINDEX);
    const int slot = _reservedSlots[_reservedUsed++];
    // rawseti pops the value into the slot, replacing the false that reserveRegistrySlots put
    // there.
    lua_rawseti(_state, LUA_REGISTRYINDEX, slot);
    return slot;
}

void LuaStack::keepText(KeptText& kept) {
    lua_pushstring(_state, kept.text);
    kept.ref = keepTop();
    kept.state = _stateSerial;
}

void LuaStack::keepTexts(KeptText* texts, size_t count) {
    // The array's addresses are kept, so it must outlive the stack. Each text is kept now if a
    // state exists; keepAllTexts keeps it again for each later state.
    for (size_t i = 0; i < count; ++i) {
        _keptTexts.push_back(&texts[i]);
        if (_state) keepText(texts[i]);
    }
}

void LuaStack::keepAllTexts() {
    // The traceback name goes first, then the registered texts in the order they were added.
    keepText(_tracebackName);
    for (KeptText* kept : _keptTexts) keepText(*kept);
}

// On success this leaves two values, the handler table below the function. On failure it pops both
// and leaves nothing.
bool LuaStack::pushFunctionOf(int handler) {
    // The table of handler functions is kept under a registry reference: a
    // lookup by an integer key takes no hashing.
    if (_handlerTable == 0) keepHandlerTable();
    if (_handlerTable != 0) {
        lua_rawgeti(_state, LUA_REGISTRYINDEX, _handlerTable);
        lua_rawgeti(_state, -1, handler);
    } else {
        // The two nils give the same stack shape as the table path, so the single pop of two below
        // serves both.
        lua_pushnil(_state);
        lua_pushnil(_state);
    }
    if (lua_type(_state, -1) == LUA_TFUNCTION) return true;
    log("[LUA ERROR] function refid '%d' does not reference a Lua function", handler);
    lua_pop(_state, 2);
    return false;
}

bool LuaStack::pushHandlerFunction(int handler) {
    if (!pushFunctionOf(handler)) return false;
    // Drops the handler table, leaving only the function.
    lua_replace(_state, -2);
    return true;
}

bool LuaStack::openHandlerCall(int handler, HandlerCall& call) {
    // Above base go the message handler, the handler table and the function, followed by the
    // caller's arguments; finishHandlerCall counts on these three slots.
    call.base = lua_gettop(_state);
    pushKept(_messageHandler);
    // The table of handler functions stays below the function: a slot the
    // call does not use costs less than moving the function down.
    if (!pushFunctionOf(handler)) {
        lua_settop(_state, call.base);
        return false;
    }
    return true;
}

int LuaStack::finishHandlerCall(const HandlerCall& call) {
    // Example: base 2, three slots up to 5, two arguments up to 7. numArgs is 7 - 2 - 3 = 2, and
    // the message handler sits at base + 1 = 3.
    const int numArgs = lua_gettop(_state) - call.base - 3;
    // One result, read as an int; a failed call answers 0.
    const int result = protectedCall(numArgs, 1, call.base + 1) == 0 ? resultAsInt(_state) : 0;
    lua_settop(_state, call.base);
    return result;
}

int LuaStack::runPushedCall(PushedCall& call, bool asScript) {
    const int base = lua_gettop(_state);
    call.stack = this;
    call.refused = !asScript && _callbackDepth >= kMaxCallbackDepth;
    pushKept(_messageHandler);
    pushKept(_trampoline);
    // The only argument is the record's address. The record lives in the caller's frame, so it is
    // valid for the whole protected call.
    lua_pushlightuserdata(_state, &call);
    // Asks for no results: the function's answer reaches the caller through call.result or
    // call.read, not the stack.
    const int status = protectedCall(1, 0, base + 1, asScript);
    lua_settop(_state, base);
    return status;
}

int LuaStack::pushedCall(lua_State* L) {
    auto& call = *static_cast<PushedCall*>(lua_touserdata(L, 1));
    // Leaves an empty frame for the function and its arguments.
    lua_settop(L, 0);
    // The id is looked up inside the protected call, so a missing function is noted in
    // call.missing instead of raising an error.
    if (call.handler != kPushedFunction) {
        if (!call.stack->pushFunctionOf(call.handler)) {
            call.missing = true;
            return 0;
        }
        // pushFunctionOf left the table at 1 and the function at 2; removing index 1 puts the
        // function first.
        lua_remove(L, 1);  // the table of handler functions
    }
    // push answers how many arguments it left above the function, or a negative number to call
    // nothing with status 0.
    const int numArgs = call.push(call.pushContext, L);
    if (numArgs < 0) return 0;
    if (call.refused) return refuseNestedCallback(L);
    lua_call(L, numArgs, call.numResults);
    // read sees the results on this frame; the return discards them afterwards.
    if (call.read)
        call.read(call.readContext, L, call.numResults);
    else if (call.numResults == 1)
        call.result = resultAsInt(L);
    return 0;
}

int LuaStack::handleError(lua_State* L) {
    auto* stack = static_cast<LuaStack*>(lua_touserdata(L, lua_upvalueindex(1)));
    // Keeps only the error object; index 2 is about to hold the hook.
    lua_settop(L, 1);
    // The hook is looked up now: raw first, then through the globals'
    // metamethods, asked under protection (globals that refuse unknown names
    // mean no hook).
    stack->pushKeptText(stack->_tracebackName);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (lua_isnil(L, 2) && lua_getmetatable(L, LUA_GLOBALSINDEX)) {
        lua_settop(L, 1);
        stack->pushKept(stack->_globalLookUp);
        stack->pushKeptText(stack->_tracebackName);
        // The stack held only the error, so a successful result lands at 2. On failure the message
        // there is replaced by nil.
        if (lua_pcall(L, 1, 1, 0) != 0) lua_pushnil(L), lua_replace(L, 2);
    }
    if (lua_type(L, 2) != LUA_TFUNCTION) {
        lua_settop(L, 1);
        return 1;  // logged by the caller
    }
    if (g_hookedErrorObserver) {
        // A copy is made text, so that the hook gets the error as it was.
        const int type = lua_type(L, 1);
        if (type == LUA_TSTRING || type == LUA_TNUMBER)
            lua_pushvalue(L, 1);
        else
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // The length lets the observer read text that contains zero bytes.
        g_hookedErrorObserver(text, length);
        lua_pop(L, 1);
    }
    lua_pushvalue(L, 1);
    // The hook gets the original error value, not the text copy. It is called without protection
    // inside the handler, and its results are dropped.
    lua_call(L, 1, 0);
    // The mark becomes the pcall's error value, telling protectedCall not to log the error a
    // second time.
    lua_pushlightuserdata(L, kHookRan);
    return 1;
}

int LuaStack::rebindHandler(int handler) {
    if (!pushHandlerFunction(handler)) return -1;
    return toluafix_store_function(_state, lua_gettop(_state), 0);
}

void LuaStack::releaseHandler(int handler) { toluafix_remove_function(_state, handler); }

int LuaStack::dropScriptObject(Ref* object) { return toluafix_remove_object(_state, object ? object->_luaID : 0); }

int LuaStack::insertMessageHandler(int numArgs) {
    pushKept(_messageHandler);
    // Example with two arguments over the function, top T: the handler is inserted at -4, just
    // below the function, and the answer is its absolute index T - 2.
    lua_insert(_state, -(numArgs + 2));
    return lua_gettop(_state) - numArgs - 1;
}

void LuaStack::setHookedErrorObserver(HookedErrorObserver observer) { g_hookedErrorObserver = observer; }

void LuaStack::setInterruptible(lua_State* L) {
    // Only one state at a time can be interrupted: another call replaces it, and null removes the
    // handlers.
    g_interruptible.store(L);
    if (L)
        scriptinterrupt::setHandlers(&LuaStack::requestInterrupt, &LuaStack::clearInterrupt);
    else
        scriptinterrupt::setHandlers(nullptr, nullptr);
}

void LuaStack::requestInterrupt() {
    lua_State* L = g_interruptible.load();
    // Call and return masks with a count of 1 make the hook fire at the next instruction, call or
    // return, so the error is raised promptly.
    if (L) lua_sethook(L, interruptHook, LUA_MASKCALL | LUA_MASKRET | LUA_MASKCOUNT, 1);
}

void LuaStack::clearInterrupt() {
    lua_State* L = g_interruptible.load();
    // Removes the hook only while it is still the interrupt hook, leaving any other hook in place.
    if (L && lua_gethook(L) == interruptHook) lua_sethook(L, nullptr, 0, 0);
}

int LuaStack::protectedCall(int numArgs, int numResults, int handler, bool asScript) {
    // Past the depth limit, the function below the arguments is swapped for one that raises. The
    // refusal then comes back through the message handler as an error status.
    if (!asScript && _callbackDepth >= kMaxCallbackDepth) {
        lua_pushcfunction(_state, refuseNestedCallback);
        lua_replace(_state, -(numArgs + 2));
    }
    // lua_pcall catches every error raised below it, so the counts come back down.
    const int callbacks = asScript ? 0 : 1;
    ++_callDepth;
    _callbackDepth += callbacks;
    const int scriptBase = _scriptBase;
    // A script run records how many levels lie below it, so isInsideCallback counts only the
    // levels this script added.
    if (asScript) _scriptBase = runningLevels();
    int status;
    {
        ResumeChain::Scope running(_resumes, _state);
        LoggedAssertions::Suspended raised;  // the function's assertions are its errors
        scriptinterrupt::Run timed(_callDepth == 1);  // the scripts' time, which the watch of requests to end counts
        status = lua_pcall(_state, numArgs, numResults, handler);
    }
    // Restored on success and on error alike, so nested runs unwind their bases in order.
    _scriptBase = scriptBase;
    _callbackDepth -= callbacks;
    --_callDepth;
    if (status != 0) {
        // The scripts' hook has seen the error; without one it is logged here.
        if (lua_touserdata(_state, -1) != kHookRan) log("[LUA ERROR] %s", errorText(_state, -1));
        // Pops the error and the message handler below it, leaving the stack as it was before the
        // handler was pushed.
        lua_pop(_state, 2);
    }
    return status;
}

int LuaStack::callFunction(int numArgs) { return callTop(numArgs, false); }

int LuaStack::runFunction(int numArgs) { return callTop(numArgs, true); }

int LuaStack::callTop(int numArgs, bool asScript) {
    // Example with two arguments: the function must sit at -3.
    const int functionIndex = -(numArgs + 1);
    if (!lua_isfunction(_state, functionIndex)) {
        log("value at stack [%d] is not function", functionIndex);
        // A value that is not a function is dropped with its arguments, and the answer is 0, as
        // for a failed call.
        lua_pop(_state, numArgs + 1);
        return 0;
    }
    const int base = lua_gettop(_state) - numArgs - 1;
    const int handler = insertMessageHandler(numArgs);
    const int result = protectedCall(numArgs, 1, handler, asScript) == 0 ? resultAsInt(_state) : 0;
    lua_settop(_state, base);
    return result;
}

int LuaStack::resultAsInt(lua_State* L) {
    // A number (or a numeric string) as an int, a boolean as 0 or 1, anything else 0.
    const int type = lua_type(L, -1);
    if (type == LUA_TNUMBER || (type == LUA_TSTRING && lua_isnumber(L, -1)))
        return static_cast<int>(lua_tointeger(L, -1));
    if (type == LUA_TBOOLEAN) return lua_toboolean(L, -1);
    return 0;
}

int LuaStack::callHandler(int handler, int numArgs) {
    // Only the arguments are consumed: slots below them belong to the caller
    // (a binding whose callback fired inside it, for one).
    const int base = lua_gettop(_state) - numArgs;
    HandlerCall call;
    if (!openHandlerCall(handler, call)) {
        // When no function is found, the arguments are dropped as well.
        lua_settop(_state, base > 0 ? base : 0);
        return 0;
    }
    // The message handler, the table of handler functions and the function go below the arguments.
    if (numArgs > 0) {
        // Each insert at base + 1 moves the current top there: first the function, then the table,
        // then the message handler. The result is handler, table, function, arguments.
        lua_insert(_state, base + 1);
        lua_insert(_state, base + 1);
        lua_insert(_state, base + 1);
    }
    // Rebased below the moved slots, so finishHandlerCall counts only the arguments and finds the
    // message handler at base + 1.
    call.base = base;
    return finishHandlerCall(call);
}

int LuaStack::callHandlerWithResults(int handler, int numArgs, int numResults, const LuaResultReader& reader) {
    const int base = lua_gettop(_state) - numArgs;
    if (!pushHandlerFunction(handler)) {
        lua_settop(_state, base > 0 ? base : 0);
        return 1;
    }
    if (numArgs > 0) lua_insert(_state, -(numArgs + 1));
    const int handlerIndex = insertMessageHandler(numArgs);
    if (protectedCall(numArgs, numResults, handlerIndex) != 0) return 0;
    // The reader sees the numResults values at the top, above the message handler.
    if (numResults > 0 && reader) reader(_state, numResults);
    lua_settop(_state, base > 0 ? base : 0);
    return 1;
}

bool LuaStack::reportAssert(const char* message) {
    // Outside any call there is no protected frame to catch the error, so the caller deals with
    // the assertion.
    if (_callDepth == 0) return false;
    // Raised on the thread that runs: a coroutine's error is its own.
    lua_State* L = _resumes.running() ? _resumes.running() : _state;
    // luaL_error does not return.
    luaL_error(L, "ASSERT FAILED ON LUA EXECUTE: %s", message ? message : "unknown");
    return true;
}

// ---- script key and signature ----

void LuaStack::setScriptKeyAndSign(const char* key, int keyLength, const char* sign, int signLength) {
    // Clearing first means that a missing or failed new pair leaves decryption off instead of
    // keeping the old key.
    clearScriptKeyAndSign();
    if (key && keyLength > 0 && sign && signLength > 0) {
        _key = copyBytes(key, keyLength);
        _sign = copyBytes(sign, signLength);
        if (_key && _sign) {
            _keyLength = keyLength;
            _signLength = signLength;
            _decryptionEnabled = true;
        } else {
            // One copy failed: both are freed, the lengths stay 0 from the clear, and decryption
            // stays off.
            std::free(_key);
            std::free(_sign);
            _key = _sign = nullptr;
        }
    }
}

void LuaStack::clearScriptKeyAndSign() {
    wipeAndFree(_key, _keyLength);
    wipeAndFree(_sign, _signLength);
    _decryptionEnabled = false;
}

bool LuaStack::hasSignature(const unsigned char* data, size_t size) const {
    // The signature is a prefix: the data must be at least as long as it and start with its bytes.
    return _decryptionEnabled && data && size >= static_cast<size_t>(_signLength) &&
           std::memcmp(data, _sign, static_cast<size_t>(_signLength)) == 0;
}

// ---- script loading ----

int LuaStack::loadScriptBuffer(lua_State* L, const unsigned char* chunk, size_t size, const char* chunkName) {
    int status;
    if (hasSignature(chunk, size)) {
        uint32_t plainLength = 0;
        // The bytes after the signature are deciphered with the key; the result is freed with
        // std::free once it has been loaded.
        unsigned char* plain =
            decryptBuffer(chunk + _signLength, static_cast<uint32_t>(size - static_cast<size_t>(_signLength)),
                          reinterpret_cast<const unsigned char*>(_key), static_cast<uint32_t>(_keyLength),
                          &plainLength);
        if (!plain) {
            // Wrong key or damaged data: a load failure, never an empty chunk.
            log("[LUA ERROR] load \"%s\", error: decryption failed.", chunkName);
            // Leaves a message on the stack as a failed luaL_loadbuffer would, so callers find the
            // usual error shape.
            lua_pushfstring(L, "cannot decrypt chunk \"%s\"", chunkName);
            return LUA_ERRFILE;
        }
        status = luaL_loadbuffer(L, reinterpret_cast<const char*>(plain), plainLength, chunkName);
        std::free(plain);
    } else {
        status = luaL_loadbuffer(L, reinterpret_cast<const char*>(chunk), size, chunkName);
    }
    logLoadStatus(L, status, chunkName);
    return status;
}

int LuaStack::executeScriptFile(const char* filename) {
    MG_ASSERT_RETURN(filename, "MGLuaStack::executeScriptFile() - invalid filename", 0);
    auto* files = FileUtils::getInstance();
    // Example: "a/b.luac" and "a/b" both try "a/b.lua" first, then "a/b.luac". When neither
    // exists, the bare name is used.
    const std::string base = stripScriptExtension(filename);
    std::string chosen = base;
    if (files->isFileExist(base + ".lua"))
        chosen = base + ".lua";
    else if (files->isFileExist(base + ".luac"))
        chosen = base + ".luac";

    const std::string fullPath = files->fullPathForFilename(chosen);
    Data data = files->getDataFromFile(fullPath);
    // A missing or unreadable file answers 0 and runs nothing.
    if (data.isNull()) return 0;
    return callPushedFunction(
        [&](lua_State* L) {
            // The full path becomes the chunk name, so error messages cite it.
            return loadScriptBuffer(L, data.getBytes(), data.getSize(), fullPath.c_str()) == 0 ? 0 : -1;
        },
        true);
}

void LuaStack::addScriptPath(const char* path) {
    if (!path) return;
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "path");
    const char* current = lua_tostring(_state, -1);
    // Example: path "?.lua" with "res" gives "?.lua;res/?.lua". Appended entries are searched
    // last, since scriptModuleLoader walks the path in order.
    std::string updated = std::string(current ? current : "") + ";" + path + "/?.lua";
    lua_pop(_state, 1);
    lua_pushlstring(_state, updated.data(), updated.size());
    lua_setfield(_state, -2, "path");
    lua_pop(_state, 1);
}

void LuaStack::addScriptLoader(lua_CFunction func) {
    if (!func) return;
    const int top = lua_gettop(_state);
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "loaders");
    if (lua_istable(_state, -1)) {
        const int n = static_cast<int>(lua_objlen(_state, -1));
        // Shifts entries 2 to n up by one, from the top down so that nothing is overwritten,
        // freeing slot 2 just after the preload searcher. With four loaders: 4 to 5, 3 to 4, then
        // 2 to 3.
        for (int i = n + 1; i > 2; --i) {
            lua_rawgeti(_state, -1, i - 1);
            lua_rawseti(_state, -2, i);
        }
        lua_pushcfunction(_state, func);
        lua_rawseti(_state, -2, 2);
        lua_setfield(_state, -2, "loaders");
    }
    lua_settop(_state, top);
}

int LuaStack::reloadScriptModule(const char* moduleName) {
    if (!moduleName || !*moduleName) {
        log("moudulFileName is null");
        return 1;
    }
    // require is called with the name as a value: no source text is built from it.
    return callPushedFunction(
        [&](lua_State* L) {
            lua_getglobal(L, "package");
            lua_getfield(L, -1, "loaded");
            // Clearing package.loaded[name] makes require load and run the module again instead of
            // returning the cached value.
            lua_pushnil(L);
            lua_setfield(L, -2, moduleName);
            // Empties the lambda's frame before pushing requireModule and the name, so the call
            // gets exactly one argument.
            lua_settop(L, 0);
            lua_pushcfunction(L, requireModule);
            lua_pushstring(L, moduleName);
            return 1;
        },
        true);
}

int scriptModuleLoader(lua_State* L) {
    // Example: "ui.main.lua" becomes "ui/main".
    std::string modulePath = stripScriptExtension(luaL_checkstring(L, 1));
    for (auto& c : modulePath)
        if (c == '.') c = '/';

    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    const char* pathText = lua_tostring(L, -1);
    const std::string searchPath = pathText ? pathText : "";
    lua_pop(L, 2);

    auto* files = FileUtils::getInstance();
    std::string candidate;
    unsigned char* chunk = nullptr;
    long chunkSize = 0;
    bool found = false;
    for (size_t begin = 0;;) {
        const size_t end = searchPath.find(';', begin);
        std::string entry = searchPath.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (entry.compare(0, 2, "./") == 0) entry.erase(0, 2);
        // Each path entry, cut at its "?.lua", becomes a prefix: "./src/?.lua" gives
        // "src/ui/main", which is tried with .luac and then .lua. An entry without "?.lua" is used
        // whole as the prefix.
        const std::string prefix = entry.substr(0, entry.find("?.lua")) + modulePath;
        for (const char* extension : {".luac", ".lua"}) {
            candidate = prefix + extension;
            if (files->isFileExist(candidate)) {
                chunk = files->getFileData(candidate, "rb", &chunkSize);
                found = true;
                break;
            }
        }
        // Stops at the first file found, after the last entry, or at a trailing ';'.
        if (found || end == std::string::npos || end + 1 == searchPath.size()) break;
        begin = end + 1;
    }

    // A file that exists but gives no data counts as not found.
    if (chunk && chunkSize > 0) {
        // require receives either the compiled chunk or, when loading fails, the error message.
        LuaEngine::getInstance()->getStack()->loadScriptBuffer(L, chunk, static_cast<size_t>(chunkSize),
                                                               candidate.c_str());
        std::free(chunk);
        return 1;
    }
    std::free(chunk);
    // candidate holds the last name tried.
    log("can not get file data of %s", candidate.c_str());
    return 0;
}

int LuaStack::luaLoadChunksFromZIP(lua_State* L) {
    if (lua_gettop(L) < 1) {
        log("luaLoadChunksFromZIP() - invalid arguments");
        return 0;
    }
    const char* nameText = lua_tostring(L, -1);
    const std::string zipName = nameText ? nameText : "";
    // Empties the frame so that only the preload work and the answer occupy it.
    lua_settop(L, 0);

    LuaStack* stack = LuaEngine::getInstance()->getStack();
    auto* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(zipName);
    long rawSize = 0;
    unsigned char* raw = files->getFileData(fullPath, "rb", &rawSize);
    unsigned char* plain = nullptr;
    ZipFile* zip = nullptr;
    // An enciphered zip begins with the same signature as scripts and is deciphered whole before
    // it is opened.
    const bool enciphered = raw && stack->hasSignature(raw, static_cast<size_t>(rawSize));
    if (enciphered) {
        uint32_t plainSize = 0;
        plain = decryptBuffer(raw + stack->_signLength, static_cast<uint32_t>(rawSize - stack->_signLength),
                              reinterpret_cast<const unsigned char*>(stack->_key),
                              static_cast<uint32_t>(stack->_keyLength), &plainSize);
        std::free(raw);
        // The raw bytes are freed at once; clearing the pointer makes the final free skip them.
        raw = nullptr;
        // The zip reads from its buffer, which is freed only after the zip has been deleted.
        if (plain) zip = ZipFile::createWithBuffer(plain, plainSize);
    } else if (raw && rawSize > 0) {
        zip = ZipFile::createWithBuffer(raw, static_cast<size_t>(rawSize));
    }

    if (!zip) {
        log("lua_loadChunksFromZIP() - not found or invalid zip file: %s", fullPath.c_str());
        lua_pushboolean(L, 0);
    } else {
        log("lua_loadChunksFromZIP() - load zip file: %s%s", fullPath.c_str(), enciphered ? "*" : "");
        lua_getglobal(L, "package");
        lua_getfield(L, -1, "preload");
        int count = 0;
        for (std::string entry = zip->getFirstFilename(); !entry.empty(); entry = zip->getNextFilename()) {
            size_t size = 0;
            unsigned char* bytes = zip->getFileData(entry, &size);
            if (bytes && size > 0) {
                // Entry "ui/main.lua" becomes module "ui.main"; rfind(".lua") also cuts ".luac",
                // and a name without ".lua" is kept whole.
                std::string moduleName = entry.substr(0, entry.rfind(".lua"));
                for (auto& c : moduleName)
                    if (c == '/' || c == '\\') c = '.';
                log("[luaLoadChunksFromZIP] add %s to preload", moduleName.c_str());
                // Only chunks that load go into preload; a failed chunk's message is popped.
                if (stack->loadScriptBuffer(L, bytes, size, moduleName.c_str()) == 0) {
                    lua_setfield(L, -2, moduleName.c_str());
                    ++count;
                } else {
                    lua_pop(L, 1);
                }
            }
            std::free(bytes);
        }
        log("lua_loadChunksFromZIP() - loaded chunks count: %d", count);
        // Pops preload and package, leaving the boolean as the only result.
        lua_pop(L, 2);
        lua_pushboolean(L, 1);
        delete zip;
    }
    std::free(raw);
    std::free(plain);
    return 1;
}

bool LuaStack::loadZipChunks(const char* zipFilePath) {
    // Run in a frame of its own: the loader empties the frame it runs in.
    lua_pushcfunction(_state, luaLoadChunksFromZIP);
    pushText(zipFilePath);
    // No message handler here: an error comes back as the bare message.
    if (lua_pcall(_state, 1, 1, 0) != 0) {
        log("[LUA ERROR] %s", errorText(_state, -1));
        lua_pop(_state, 1);
        return false;
    }
    // The loader answers false for a missing or invalid zip, and true once it has added its
    // chunks.
    const bool loaded = lua_toboolean(_state, -1);
    lua_pop(_state, 1);
    return loaded;
}

int LuaStack::callHandlerIntoArray(int handler, int numArgs, int numResults, __Array* resultArray) {
    const int base = lua_gettop(_state) - numArgs;
    // Every exit puts the stack back to just below the arguments, whatever the call left there.
    auto finish = [&](int result) {
        lua_settop(_state, base > 0 ? base : 0);
        return result;
    };
    if (!pushHandlerFunction(handler)) return finish(1);
    if (numArgs > 0) lua_insert(_state, -(numArgs + 1));
    const int handlerIndex = insertMessageHandler(numArgs);
    if (protectedCall(numArgs, numResults, handlerIndex) != 0) return finish(0);
    if (numResults <= 0) return finish(0);

    // From the last result to the first; only engine objects enter as objects.
    for (int i = 0; i < numResults; ++i) {
        Ref* element = nullptr;
        switch (lua_type(_state, -1)) {
            case LUA_TBOOLEAN: element = __Bool::create(lua_toboolean(_state, -1)); break;
            case LUA_TNUMBER: element = __Double::create(lua_tonumber(_state, -1)); break;
            case LUA_TSTRING: element = __String::create(lua_tostring(_state, -1)); break;
            case LUA_TUSERDATA: {
                // tolua++ wants an absolute index, and leaves values behind on a mismatch.
                const int index = lua_gettop(_state);
                tolua_Error err;
                // Only userdata of the mg.Ref type, or of a type derived from it, becomes an
                // element; other user types are skipped.
                if (tolua_isusertype(_state, index, "mg.Ref", 0, &err))
                    element = static_cast<Ref*>(tolua_tousertype(_state, index, nullptr));
                lua_settop(_state, index);
                break;
            }
            default: break;
        }
        if (element && resultArray) resultArray->addObject(element);
        // Each pass pops the value it read, so -1 then holds the next earlier result.
        lua_pop(_state, 1);
    }
    return finish(1);
}

}  // namespace mg
