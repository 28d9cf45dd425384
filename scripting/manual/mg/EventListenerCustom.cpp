// Hand-written functions of mg.EventListenerCustom.
#include "engine/runtime/EventListenerCustom.h"

#include <tolua++.h>

#include <string>

#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventListenerAcceleration.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerMouse.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventMouse.h"
#include "engine/base/WeakPtr.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/ListenerBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using listenerbind::dispatch;
using listenerbind::pushNewListener;
using mgbind::HandCall;

using Owner = mg::WeakPtr<mg::EventListener>;

// ---- the custom and acceleration listeners ----

// Made as the engine makes its own, with a script callback of kind 37.
class LuaEventListenerCustom : public mg::EventListenerCustom {
public:
    // Follows the engine's create pattern: init with the event name and a callback, delete on
    // failure, autorelease on success.
    static mg::EventListenerCustom* create(const std::string& eventName) {
        auto* listener = new LuaEventListenerCustom();
        // The callback captures an Owner rather than the raw listener and hands each EventCustom
        // straight to dispatch with kind 37, without wrapping it in a record.
        if (!listener->init(eventName,
                            [owner = Owner(listener)](mg::EventCustom* event) { dispatch(owner, 37, event); })) {
            // A failed init is deleted directly, since the listener was never autoreleased, and
            // null is answered.
            delete listener;
            return nullptr;
        }
        listener->autorelease();
        return listener;
    }
};

}  // namespace

int tolua_mg_LuaEventListenerCustom_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_LuaEventListenerCustom_create);
    call.classTable();
    const int argc = call.argc();
    // Two arguments after the class table: the event name and the function.
    if (argc != 2) return call.wrongCount(2);
    tolua_Error error;
    // Both arguments are type-checked before anything is read or stored, so a bad name never
    // leaves a stored function behind.
    if (!tolua_isstring(L, 2, 0, &error) || !toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &error))
        return call.fail(&error);
    // The name is copied into a std::string before the function is stored.
    const std::string name = tolua_tocppstring(L, 2, "");
    ScopedHandler handler(L, 3);
    // The listener may be null after a failed init; pushNewListener receives it as is, with the
    // handler and kind 37.
    return call.results(
        pushNewListener(L, LuaEventListenerCustom::create(name), handler, 37, "mg.EventListenerCustom"));
}
