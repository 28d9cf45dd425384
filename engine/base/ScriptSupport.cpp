/*
 * Fills event records, keeps one lazily created manager that owns at most one script engine, and
 * routes failed assertions. A message goes to the installed engine first and is logged only when
 * no engine takes it, or while a LoggedAssertions scope is open.
 */
#include "engine/base/ScriptSupport.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"

namespace mg {

CommonEventRecord::CommonEventRecord(int h, const char* name, Ref* source, const char* sourceType)
    : handler(h), eventSource(source) {
    std::memset(eventName, 0, sizeof eventName);
    std::memset(eventSourceClassName, 0, sizeof eventSourceClassName);
    // strncpy copies at most 63 bytes, so the zero that memset left in the last byte survives and
    // a longer name is cut but still terminated.
    if (name) std::strncpy(eventName, name, sizeof eventName - 1);
    if (sourceType) std::strncpy(eventSourceClassName, sourceType, sizeof eventSourceClassName - 1);
}

namespace {
ScriptEngineManager* g_manager = nullptr;
}

ScriptEngineManager* ScriptEngineManager::getInstance() {
    if (!g_manager) g_manager = new ScriptEngineManager();
    return g_manager;
}

void ScriptEngineManager::destroyInstance() {
    delete g_manager;
    g_manager = nullptr;
}

ScriptEngineManager::~ScriptEngineManager() { removeScriptEngine(); }

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
    if (engine == _engine) return;
    removeScriptEngine();
    _engine = engine;
}

void ScriptEngineManager::removeScriptEngine() {
    // The slot is emptied before the delete, so anything the engine's destructor does sees no
    // engine through getScriptEngine.
    auto* engine = _engine;
    _engine = nullptr;
    delete engine;
}

void assertFailed(const char* message) {
    // With a LoggedAssertions scope open the script engine is not asked at all; a null or empty
    // message is never logged.
    if ((LoggedAssertions::open() || !mg_assert_script_compatible(message)) && message && *message)
        log("Assert failed: %s", message);
}

}  // namespace mg

bool mg_assert_script_compatible(const char* message) {
    auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine();
    return engine && engine->reportAssert(message);
}
