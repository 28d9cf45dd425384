// Hand-written functions of the table mg.utils.
#include <tolua++.h>

#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Vector.h"
#include "engine/view/Utils.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/mg/MathBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mathbind::Check;
using mathbind::checked;
using mgbind::HandCall;

}  // namespace

// Takes self, a node and a name, and returns a table of the children the node's enumerateChildren
// passes back, stored from index 1 in that order; the callback answers false for each child.
int lua_mg_utils_findChildren(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_utils_findChildren);
    // A failed argument check returns no values.
    if (!checked(L, call.name(), 1, {Check::Table, Check::Node, Check::Text})) return call.results(0);
    // The result table is pushed first, so a null node still returns an empty table.
    lua_newtable(L);
    const char* text = lua_tostring(L, 3);
    // A nil name is taken as the empty string.
    const std::string name = text ? text : "";
    // The node last: the table and the name can run a finalizer.
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr));
    if (!node) return call.results(1);
    mg::Vector<mg::Node*> found;
    node->enumerateChildren(name, [&found](mg::Node* child) {
        found.pushBack(child);
        return false;
    });
    int index = 1;
    for (mg::Node* child : found) {
        // Each child is pushed as "mg.Node", identified by its _ID and _luaID, then stored at the
        // next index.
        toluafix_push_object(L, static_cast<int>(child->_ID), &child->_luaID, child, "mg.Node");
        lua_rawseti(L, -2, index++);
    }
    return call.results(1);
}

// mg.utils:captureScreen(func, fileName): func(succeeded, outputFile) once, on
// a later frame, after the screen is written to the file.
int lua_mg_utils_captureScreen(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_utils_captureScreen);
    if (!checked(L, call.name(), 1, {Check::Table, Check::Function, Check::String})) return call.results(0);
    // The shared handler ref is captured by the callback, so the Lua function stays stored until
    // callOnce runs it with two values.
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 2, 0));
    // A missing file name becomes the empty string.
    const std::string fileName = tolua_tocppstring(L, 3, "");
    mg::utils::captureScreen(
        [handler](bool succeeded, const std::string& outputFile) {
            handler->callOnce([&](lua_State* L) {
                lua_pushboolean(L, succeeded);
                lua_pushlstring(L, outputFile.data(), outputFile.size());
                return 2;
            });
        },
        fileName);
    // Nothing is returned now; the result comes later through func.
    return call.results(0);
}
