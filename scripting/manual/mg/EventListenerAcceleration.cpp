// Hand-written functions of mg.EventListenerAcceleration.
#include <tolua++.h>

#include "engine/base/ScriptSupport.h"
#include "engine/base/WeakPtr.h"
#include "engine/runtime/Acceleration.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventListenerAcceleration.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerMouse.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventMouse.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/ListenerBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using listenerbind::dispatch;
using listenerbind::handCount;
using listenerbind::pushNewListener;

using Binding = mgbind::FunctionText;

using Owner = mg::WeakPtr<mg::EventListener>;

// Made as the engine makes its own, with a script callback of kind 36.
class LuaEventListenerAcceleration : public mg::EventListenerAcceleration {
public:
    static mg::EventListenerAcceleration* create() {
        auto* listener = new LuaEventListenerAcceleration();
        if (!listener->init([owner = Owner(listener)](mg::Acceleration* acceleration, mg::Event* event) {
                mg::AccelerationEventRecord payload(acceleration, event);
                dispatch(owner, 36, &payload);
            })) {
            delete listener;
            return nullptr;
        }
        listener->autorelease();
        return listener;
    }
};

}  // namespace

int tolua_mg_LuaEventListenerAcceleration_create(lua_State* L) {
    const Binding& b = mgtext::tolua_mg_LuaEventListenerAcceleration_create;
    mgbind::checkClass(L, "mg.EventListenerAcceleration", b.name);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return handCount(L, b, argc, 1);
    mgbind::checkFunction(L, 2, b.name);
    ScopedHandler handler(L, 2);
    return pushNewListener(L, LuaEventListenerAcceleration::create(), handler, 36, "mg.EventListenerAcceleration");
}
