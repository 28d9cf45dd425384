// Hand-written functions of mg.MGBReader.
#include <tolua++.h>

#include <typeindex>

#include "engine/2d/menus/MenuItem.h"
#include "engine/extension/Control.h"
#include "scripting/auto/lua_builder_auto.h"
#include "scripting/auto/lua_builder_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/manual/builder/MGBProxy.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;
using mgbuilder::MGBReader;

// (file name [, owner [, parent size]]): the root of the graph read.
int tolua_mg_MGBReader_load(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBReader_load);
    auto reader = call.self<MGBReader>();
    const int argc = call.argc();
    // One to three arguments are accepted, with 1 reported as the expected count.
    call.count(1, 3, 1);
    std::string name;
    // If the name cannot be read as a string, the call returns no results.
    if (!stringFromLua(L, 2, &name, call.label())) return call.results(0);
    mg::Ref* owner = nullptr;
    // The default size, used only when a third argument is given.
    mg::Size size;
    // Argument 3 is checked as an mg.Ref only when at least two arguments are given.
    if (argc >= 2) {
        tolua_Error error;
        call.check(tolua_isusertype(L, 3, "mg.Ref", 0, &error), &error);
        if (argc == 3 && !sizeFromLua(L, 4, &size, call.label())) return call.results(0);
        // Taken after the size: its table's metamethods may let the owner go.
        owner = call.objectAgain<mg::Ref>(3);
    }
    // The overload follows argc; for example, two arguments read the graph with the owner and no
    // parent size.
    mg::Node* root = reader([&](MGBReader& r) {
        if (argc == 1) return r.readNodeGraphFromFile(name.c_str());
        if (argc == 2) return r.readNodeGraphFromFile(name.c_str(), owner);
        return r.readNodeGraphFromFile(name.c_str(), owner, size);
    });
    // The root is pushed as an mg.Node, whatever its class.
    objectToLua<mg::Node>(L, "mg.Node", root);
    return call.results(1);
}
