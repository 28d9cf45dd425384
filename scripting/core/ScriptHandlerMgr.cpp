/*
 * Keeps one registry, created on first use, that maps each native object to its (type, handler id)
 * pairs in filing order. Binding, unbinding and removal take pairs out and release the Lua
 * function through the script engine installed at that moment. Custom handlers get the type that
 * follows the object's last pair. Open Placements form a stack linked through _outer, with the
 * innermost held in _placement. While one is open, a custom handler dropped on its object passes
 * its pair to the placed handler. file() closes the placement and binds the handler anew when no
 * pair was passed to it.
 */
#include "scripting/core/ScriptHandlerMgr.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ScriptSupport.h"

namespace mg {
namespace {

ScriptHandlerMgr* g_instance = nullptr;

// A failed check that is reported and does not stop the operation.
#define HANDLER_CHECK(cond, text) \
    if (!(cond)) log("Check failed: %s (%s:%d)", text, __FILE__, __LINE__)

// Releases the handler's Lua function through the installed script engine;
// without one there is no Lua state left that holds it.
void releaseHandler(int handler) {
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(handler);
}

}  // namespace

ScriptHandlerMgr* ScriptHandlerMgr::getInstance() {
    // The registry exists once; resetHandlers only clears the new, empty map.
    if (!g_instance) {
        g_instance = new ScriptHandlerMgr();
        g_instance->resetHandlers();
    }
    return g_instance;
}

void ScriptHandlerMgr::destroyInstance() {
    // A later getInstance makes a new, empty registry.
    delete g_instance;
    g_instance = nullptr;
}

void ScriptHandlerMgr::bindObjectHandler(void* object, int handler, HandlerType type) {
    if (!object) return;
    // Each object keeps one pair per built-in type: the old handler of that type is released
    // before the new pair goes to the end of the list.
    unbindObjectHandler(object, type);
    _handlers[object].emplace_back(type, handler);
}

void ScriptHandlerMgr::unbindObjectHandler(void* object, HandlerType type) {
    auto it = _handlers.find(object);
    if (!object || it == _handlers.end()) return;
    auto& list = it->second;
    for (auto pair = list.begin(); pair != list.end(); ++pair) {
        // Only the first pair of the type is taken out. It is erased before its handler is
        // released.
        if (pair->first == type) {
            const int handler = pair->second;
            list.erase(pair);
            releaseHandler(handler);
            return;
        }
    }
}

int ScriptHandlerMgr::findObjectHandler(void* object, HandlerType type) const {
    auto it = object ? _handlers.find(object) : _handlers.end();
    // 0 stands for no handler, both for an unknown object and for a type it lacks.
    if (it == _handlers.end()) return 0;
    for (const auto& pair : it->second)
        if (pair.first == type) return pair.second;
    return 0;
}

bool ScriptHandlerMgr::isFiled(void* object, int handler) const {
    auto it = object ? _handlers.find(object) : _handlers.end();
    if (it == _handlers.end()) return false;
    for (const auto& pair : it->second)
        if (pair.second == handler) return true;
    return false;
}

void ScriptHandlerMgr::removeObjectAllHandlers(void* object) {
    auto it = object ? _handlers.find(object) : _handlers.end();
    if (it == _handlers.end()) return;
    // The list is moved out and the entry erased first, so the releases that follow run with the
    // object no longer in the map.
    const HandlerList list = std::move(it->second);
    _handlers.erase(it);
    for (const auto& pair : list) releaseHandler(pair.second);
}

ScriptHandlerMgr::HandlerType ScriptHandlerMgr::bindCustomHandler(void* object, int handler) {
    // A failed check only logs: the pair is filed even under a null object or beyond
    // EVENT_CUSTOM_ENDED.
    HANDLER_CHECK(nullptr != object, "nullptr != object");
    auto& list = _handlers[object];
    int handlerType = static_cast<int>(HandlerType::CustomFirst);
    // The new type is one past the type of the last pair, whatever that type is. An empty list
    // gives 10000, and a list ending in 10000 gives 10001.
    if (!list.empty()) handlerType = static_cast<int>(list.back().first) + 1;
    HANDLER_CHECK(handlerType <= static_cast<int>(HandlerType::EVENT_CUSTOM_ENDED),
                  "handlerType <= HandlerType::EVENT_CUSTOM_ENDED");
    list.emplace_back(static_cast<HandlerType>(handlerType), handler);
    return static_cast<HandlerType>(handlerType);
}

void ScriptHandlerMgr::dropCustomHandler(void* object, int handler) {
    auto it = object ? _handlers.find(object) : _handlers.end();
    if (it != _handlers.end()) {
        auto& list = it->second;
        // Custom types follow the last pair, whatever its type: the id finds it.
        auto pair = std::find_if(list.begin(), list.end(), [handler](const HandlerPair& p) { return p.second == handler; });
        if (pair != list.end()) {
            // Only the innermost open placement is asked. It takes the pair once, keeping the
            // pair's type, and is then marked placed.
            Placement* placement = _placement;
            if (placement && placement->_object == object && !placement->_placed) {
                pair->second = placement->_handler;
                placement->_placed = true;
            } else {
                list.erase(pair);
            }
        }
    }
    // Also when no pair was left: releasing a released id changes nothing.
    releaseHandler(handler);
}

ScriptHandlerMgr::Placement::Placement(void* object, int handler)
    : _object(object), _handler(handler), _outer(getInstance()->_placement) {
    getInstance()->_placement = this;
}

ScriptHandlerMgr::Placement::~Placement() {
    // The placement unlinks itself only while it is still innermost, since file() may already have
    // done so.
    if (getInstance()->_placement == this) getInstance()->_placement = _outer;
}

void ScriptHandlerMgr::Placement::file() {
    // The placement unlinks before binding and is marked placed, so a second file() binds nothing.
    if (getInstance()->_placement == this) getInstance()->_placement = _outer;
    if (!_placed) getInstance()->bindCustomHandler(_object, _handler);
    _placed = true;
}

const ScriptHandlerMgr::HandlerList* ScriptHandlerMgr::handlersOf(void* object) const {
    // The pointer points into the map and stays valid only while the object's entry is not erased.
    auto it = _handlers.find(object);
    return it == _handlers.end() ? nullptr : &it->second;
}

}  // namespace mg
