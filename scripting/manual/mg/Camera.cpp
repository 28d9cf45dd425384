// Hand-written functions of mg.Camera.
#include <tolua++.h>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/actions/ActionCamera.h"
#include "engine/actions/GridAction.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/view/GLView.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/HandCall.h"

// camera:unproject(src) or camera:unproject(viewport, src, dst): the point in the world.
int lua_mg_Camera_unproject(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_Camera_unproject);
    // The label is handed to every reader, so each failed read complains under this function's
    // name.
    const char* label = call.label();
    auto camera = call.object<mg::Camera>();
    const int argc = call.argc();
    // One argument: the single Vec3 goes through the one-argument unproject and the returned Vec3
    // is pushed.
    if (argc == 1) {
        mg::Vec3 source;
        // A bad point here gets the generic invalid-arguments report, while the three-argument
        // form below just returns nothing.
        if (!vec3FromLua(L, 2, &source, label)) return mgbind::invalidArguments(L, call.name());
        vec3ToLua(L, camera([&](mg::Camera& c) { return c.unproject(source); }));
        return call.results(1);
    }
    if (argc == 3) {
        mg::Size viewport;
        mg::Vec3 source, destination;
        // Joining with &= still runs every reader after a failure, so each bad argument gets its
        // own complaint before the call gives up.
        bool ok = sizeFromLua(L, 2, &viewport, label);
        ok &= vec3FromLua(L, 3, &source, label);
        ok &= vec3FromLua(L, 4, &destination, label);
        // Any failed read answers no results rather than raising an error.
        if (!ok) return call.results(0);
        // destination is passed by pointer and pushed afterwards, so the result is whatever
        // unproject leaves in it.
        camera([&](mg::Camera& c) { c.unproject(viewport, &source, &destination); });
        vec3ToLua(L, destination);
        return call.results(1);
    }
    // Any other count is reported against 3, the larger accepted count.
    return call.wrongCount(mgbind::kInstance, 3);
}
