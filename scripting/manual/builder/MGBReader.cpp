// Hand-written functions of mg.MGBReader.
#include <tolua++.h>

#include <typeindex>

#include "engine/2d/menus/MenuItem.h"
#include "engine/extension/Control.h"
#include "scripting/auto/lua_builder_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/manual/builder/BuilderBindings.h"
#include "scripting/manual/builder/MGBProxy.h"
#include "scripting/support/BindingSupport.h"

namespace {

using builderbind::checkArgument;

}  // namespace

using mgbuilder::MGBReader;

// (file name [, owner [, parent size]]): the root of the graph read.
int tolua_mg_MGBReader_load(lua_State* L) {
    const char* fn = "tolua_mg_MGBReader_load";
    auto* reader = static_cast<MGBReader*>(mgbind::handSelf(L, "mg.MGBReader", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc < 1 || argc > 3)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d\n", "mg.MGBReader:load",
                                  argc, 1);
    std::string name;
    if (!stringFromLua(L, 2, &name, "mg.MGBReader:load")) return 0;
    mg::Node* root = nullptr;
    if (argc == 1) {
        root = reader->readNodeGraphFromFile(name.c_str());
    } else {
        tolua_Error error;
        checkArgument(tolua_isusertype(L, 3, "mg.Ref", 0, &error), L, fn, &error);
        auto* owner = static_cast<mg::Ref*>(tolua_tousertype(L, 3, nullptr));
        if (argc == 2) {
            root = reader->readNodeGraphFromFile(name.c_str(), owner);
        } else {
            mg::Size size;
            if (!sizeFromLua(L, 4, &size, "mg.MGBReader:load")) return 0;
            root = reader->readNodeGraphFromFile(name.c_str(), owner, size);
        }
    }
    objectToLua<mg::Node>(L, "mg.Node", root);
    return 1;
}
