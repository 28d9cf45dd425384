// mg.TransitionEaseScene's one function. No binding gives an object that Lua
// type; a script gets one by re-typing a transition, so the object behind it
// is the transition itself, and its ease part is found from its own class.
#include "engine/2d/transitions/TransitionEaseScene.h"

#include <tolua++.h>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/HandCall.h"

int lua_mg_TransitionEaseScene_easeActionWithAction(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_TransitionEaseScene_easeActionWithAction);
    auto self = call.object<mg::Ref>();
    if (!dynamic_cast<mg::TransitionEaseScene*>(self.takeNow())) return call.emptyObject();
    if (call.argc() != 1) return call.wrongCount(mgbind::kInstance, 1);
    mg::ActionInterval* action = nullptr;
    if (!luaval_to_object<mg::ActionInterval>(L, 2, "mg.ActionInterval", &action))
        return mgbind::invalidArguments(L, call.name());
    auto* cobj = dynamic_cast<mg::TransitionEaseScene*>(self.takeNow());  // taken again after the read
    mgbind::pushObject(L, "mg.ActionInterval", cobj->easeActionWithAction(action));
    return call.results(1);
}
