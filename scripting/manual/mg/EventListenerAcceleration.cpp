// Hand-written functions of mg.EventListenerAcceleration.
#include "engine/runtime/EventListenerAcceleration.h"

#include <tolua++.h>

#include "engine/runtime/Acceleration.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerMouse.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventMouse.h"
#include "engine/base/ScriptSupport.h"
#include "engine/base/WeakPtr.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/ListenerBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using listenerbind::dispatch;
using listenerbind::pushNewListener;
using mgbind::HandCall;

using Owner = mg::WeakPtr<mg::EventListener>;

// Made as the engine makes its own, with a script callback of kind 36.
class LuaEventListenerAcceleration : public mg::EventListenerAcceleration {
public:
    // Follows the engine's create pattern: init with a callback, delete on failure, autorelease on
    // success.
    static mg::EventListenerAcceleration* create() {
        auto* listener = new LuaEventListenerAcceleration();
        // The callback captures an Owner built from the listener rather than the raw pointer; each
        // event is wrapped in a record and dispatched with kind 36.
        if (!listener->init([owner = Owner(listener)](mg::Acceleration* acceleration, mg::Event* event) {
                // The record lives on this frame only for the length of the dispatch.
                mg::AccelerationEventRecord payload(acceleration, event);
                dispatch(owner, 36, &payload);
            })) {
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

int tolua_mg_LuaEventListenerAcceleration_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_LuaEventListenerAcceleration_create);
    call.classTable();
    const int argc = call.argc();
    // The class table sits at index 1, so the only counted argument is the function at index 2.
    if (argc != 1) return call.wrongCount(1);
    call.function(2);
    // The function is stored before the listener exists, so pushNewListener can bind it under kind
    // 36.
    ScopedHandler handler(L, 2);
    // create may answer null; pushNewListener receives that result as is, along with the stored
    // handler and the type name the new object is pushed under.
    return call.results(
        pushNewListener(L, LuaEventListenerAcceleration::create(), handler, 36, "mg.EventListenerAcceleration"));
}
