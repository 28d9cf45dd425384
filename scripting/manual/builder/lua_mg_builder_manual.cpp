// The builder module's entry and its hand-written functions: mg.MGBProxy,
// "load" of mg.MGBReader and "setCallFuncForLuaCallbackNamed" of
// mg.MGBAnimationManager.
#include <tolua++.h>

#include <typeindex>

#include "engine/2d/MenuItem.h"
#include "engine/extension/Control.h"
#include "scripting/auto/lua_builder_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/manual/builder/MGBProxy.h"
#include "scripting/manual/extension/lua_mg_extension_manual.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

using mgbuilder::MGBAnimationManager;
using mgbuilder::MGBReader;

namespace {

// Count message formats for the proxy functions: the name, the given count and the expected count.
const char* const kProxyCount = "%s function of MGBProxy  has wrong number of arguments: %d, was expecting %d\n";
const char* const kBlankCount = " %s has wrong number of arguments: %d, was expecting %d\n";

// Raises the binding's report through ferror only when the check failed; a passing check does
// nothing.
void checkArgument(bool passed, lua_State* L, const char* fn, tolua_Error* error) {
    if (!passed) mgbind::ferror(L, fn, error);
}

}  // namespace

int tolua_mg_MGBProxy_create(lua_State* L) {
    mgbind::checkClass(L, "mg.MGBProxy", "tolua_mg_MGBProxy_create");
    // Index 1 holds the class table for create and the instance for the other functions, so each
    // count is the stack size minus one.
    const int argc = lua_gettop(L) - 1;
    if (argc != 0)
        return mgbind::countError(L, "%s function of MGBProxy has wrong number of arguments: %d, was expecting %d\n",
                                  "mg.MGBProxy:create", argc, 0);
    objectToLua<mg::MGBProxy>(L, "mg.MGBProxy", mg::MGBProxy::create());
    return 1;
}

int tolua_mg_MGBProxy_createMGBReader(lua_State* L) {
    auto* proxy = static_cast<mg::MGBProxy*>(mgbind::handSelf(L, "mg.MGBProxy", "tolua_mg_MGBProxy_createMGBReader"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::countError(L, kProxyCount, "mg.MGBProxy:createMGBReader", argc, 0);
    objectToLua<MGBReader>(L, "mg.MGBReader", proxy->createMGBReader());
    return 1;
}

// (file name, reader [, set owner]): the owner is the proxy unless argument
// 4 is given and false (or nil).
int tolua_mg_MGBProxy_readMGBFromFile(lua_State* L) {
    const char* fn = "tolua_mg_MGBProxy_readMGBFromFile";
    auto* proxy = static_cast<mg::MGBProxy*>(mgbind::handSelf(L, "mg.MGBProxy", fn));
    const int argc = lua_gettop(L) - 1;
    // Two or three arguments pass, with 2 reported as the expected count.
    if (argc != 2 && argc != 3) return mgbind::countError(L, kProxyCount, "mg.MGBReader:readMGBFromFile", argc, 2);
    tolua_Error error;
    checkArgument(tolua_isstring(L, 2, 0, &error), L, fn, &error);
    checkArgument(tolua_isusertype(L, 3, "mg.MGBReader", 0, &error), L, fn, &error);
    // The flag value 1 lets the set-owner flag be left out.
    checkArgument(tolua_isboolean(L, 4, 1, &error), L, fn, &error);
    // A nil name passes the string check but gives null here, so readMGBFromFile returns null
    // without reading.
    const char* name = lua_isstring(L, 2) ? lua_tostring(L, 2) : nullptr;
    auto* reader = static_cast<MGBReader*>(tolua_tousertype(L, 3, nullptr));
    // Two arguments mean true; a third argument of nil or false means the graph is read with no
    // owner.
    const bool setOwner = argc == 2 || lua_toboolean(L, 4);
    objectToLua<mg::Node>(L, "mg.Node", proxy->readMGBFromFile(name, reader, setOwner));
    return 1;
}

int tolua_mg_MGBProxy_getNodeTypeName(lua_State* L) {
    const char* fn = "tolua_mg_MGBProxy_getNodeTypeName";
    auto* proxy = static_cast<mg::MGBProxy*>(mgbind::handSelf(L, "mg.MGBProxy", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return mgbind::countError(L, kBlankCount, "mg.MGBProxy:getNodeTypeName", argc, 1);
    tolua_Error error;
    checkArgument(tolua_isusertype(L, 2, "mg.Node", 0, &error), L, fn, &error);
    // The name returned is a string literal, or null for a null node.
    tolua_pushstring(L, proxy->getNodeTypeName(static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr))));
    return 1;
}

// (node, function [, events]): a menu item calls the function when tapped; a
// control for its events of each of the nine low bits of events (1 when
// left out), with a handler of its own per event kind. Other nodes take
// nothing and keep no function.
int tolua_mg_MGBProxy_setCallback(lua_State* L) {
    const char* fn = "tolua_mg_MGBProxy_setCallback";
    auto* proxy = static_cast<mg::MGBProxy*>(mgbind::handSelf(L, "mg.MGBProxy", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 2 && argc != 3) return mgbind::countError(L, kBlankCount, "mg.MGBProxy:setCallback", argc, 2);
    tolua_Error error;
    checkArgument(tolua_isusertype(L, 2, "mg.Node", 0, &error), L, fn, &error);
    // Argument 3 must pass mgbind::checkFunction before the events number is checked.
    mgbind::checkFunction(L, 3, fn);
    checkArgument(tolua_isnumber(L, 4, 1, &error), L, fn, &error);
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr));
    // Events default to 1 when left out; a given number goes through conv::toInt32.
    const int events = argc == 3 ? conv::toInt32(lua_tonumber(L, 4)) : 1;
    // Controls hand the function and events to bindControlEventHandlers; the proxy's setCallback
    // is reached only for menu items, so its release path is not taken from here.
    if (auto* control = dynamic_cast<mg::extension::Control*>(node))
        bindControlEventHandlers(L, 3, control, events);
    else if (dynamic_cast<mg::MenuItem*>(node))
        proxy->setCallback(node, toluafix_store_function(L, 3, 0), events);
    // Returns no results; for other nodes nothing is stored.
    return 0;
}

// (file name [, owner [, parent size]]): the root of the graph read.
int tolua_mg_MGBReader_load(lua_State* L) {
    const char* fn = "tolua_mg_MGBReader_load";
    auto* reader = static_cast<MGBReader*>(mgbind::handSelf(L, "mg.MGBReader", fn));
    const int argc = lua_gettop(L) - 1;
    // One to three arguments pass, with 1 reported as the expected count.
    if (argc < 1 || argc > 3)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d\n", "mg.MGBReader:load",
                                  argc, 1);
    std::string name;
    // A name that cannot be read as a string returns without pushing anything.
    if (!stringFromLua(L, 2, &name, "mg.MGBReader:load")) return 0;
    mg::Node* root = nullptr;
    if (argc == 1) {
        root = reader->readNodeGraphFromFile(name.c_str());
    } else {
        tolua_Error error;
        // The owner is checked only when there are two or three arguments.
        checkArgument(tolua_isusertype(L, 3, "mg.Ref", 0, &error), L, fn, &error);
        auto* owner = static_cast<mg::Ref*>(tolua_tousertype(L, 3, nullptr));
        if (argc == 2) {
            root = reader->readNodeGraphFromFile(name.c_str(), owner);
        } else {
            mg::Size size;
            // The size is read only for three arguments, after the owner pointer; if the read
            // fails, nothing is read or pushed.
            if (!sizeFromLua(L, 4, &size, "mg.MGBReader:load")) return 0;
            root = reader->readNodeGraphFromFile(name.c_str(), owner, size);
        }
    }
    // The root is pushed as an mg.Node, whatever its class.
    objectToLua<mg::Node>(L, "mg.Node", root);
    return 1;
}

// (action, name): the action called at the callback keyframes of that name
// ("<channel>:<name>"); nil forgets it.
int tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed(lua_State* L) {
    const char* fn = "tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed";
    auto* manager = static_cast<MGBAnimationManager*>(mgbind::handSelf(L, "mg.MGBAnimationManager", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 2)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d\n",
                                  "mg.MGBAnimationManager:setCallFuncForLuaCallbackNamed", argc, 2);
    tolua_Error error;
    checkArgument(tolua_isusertype(L, 2, "mg.CallFunc", 0, &error), L, fn, &error);
    checkArgument(tolua_isstring(L, 3, 0, &error), L, fn, &error);
    // lua_tostring turns a number into text; nil gives null, which becomes the empty name.
    const char* name = lua_tostring(L, 3);
    manager->setCallFunc(static_cast<mg::CallFunc*>(tolua_tousertype(L, 2, nullptr)), name ? name : "");
    return 0;
}

int lua_mg_mgbuilder_MGBProxy_register(lua_State* L) {
    tolua_usertype(L, "mg.MGBProxy");
    // Declares mg.MGBProxy as a class deriving from mg.Layer, with an empty member block.
    tolua_cclass(L, "MGBProxy", "mg.MGBProxy", "mg.Layer", nullptr);
    tolua_beginmodule(L, "MGBProxy");
    tolua_endmodule(L);
    // Maps the C++ type to its Lua name.
    luaTypeNameByTypeId[std::type_index(typeid(mg::MGBProxy))] = "mg.MGBProxy";
    return 1;
}

int lua_mg_mgbuilder_open_module(lua_State* L) {
    // Once the globals exist, the generated builder bindings are registered first, followed by the
    // hand-written ones.
    return openWhenGlobalsExist(L, [](lua_State* state) {
        lua_mg_mgbuilder_register_module(state);
        lua_mg_mgbuilder_register_manual(state);
    });
}
