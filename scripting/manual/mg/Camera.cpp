// Hand-written functions of mg.Camera.
#include <tolua++.h>

#include <sys/socket.h>
#include <thread>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/actions/ActionCamera.h"
#include "engine/actions/GridAction.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/Texture2D.h"
#include "engine/view/GLView.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/BindingSupport.h"

// camera:unproject(src) or camera:unproject(viewport, src, dst): the point in the world.
int lua_mg_Camera_unproject(lua_State* L) {
    const char* label = "mg.Camera:unproject";
    auto* camera = static_cast<mg::Camera*>(mgbind::self(L, "mg.Camera", "lua_mg_Camera_unproject"));
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        mg::Vec3 source;
        if (!vec3FromLua(L, 2, &source, label)) {
            tolua_error(L, "invalid arguments in function 'lua_mg_Camera_unproject'", nullptr);
            return 0;
        }
        vec3ToLua(L, camera->unproject(source));
        return 1;
    }
    if (argc == 3) {
        mg::Size viewport;
        mg::Vec3 source, destination;
        bool ok = sizeFromLua(L, 2, &viewport, label);
        ok &= vec3FromLua(L, 3, &source, label);
        ok &= vec3FromLua(L, 4, &destination, label);
        if (!ok) return 0;
        camera->unproject(viewport, &source, &destination);
        vec3ToLua(L, destination);
        return 1;
    }
    return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 3);
}
