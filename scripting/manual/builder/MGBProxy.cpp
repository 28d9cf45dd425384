/*
 * Implements MGBProxy, a Layer that scripts use to make node-graph readers, read graphs from
 * files, get a node's Lua type name and bind a Lua handler to menu items, along with the tolua
 * functions that expose these to Lua. Each Lua function builds a HandCall from its text, takes the
 * proxy as self, checks the argument count and each argument, and then runs the proxy method
 * through the taken self. setCallback splits by node kind: controls file their handlers through
 * ControlEventHandlers, while menu items pass one kept handler to MGBProxy::setCallback. The
 * register function declares mg.MGBProxy under mg.Layer and records its type name and instance
 * check.
 */
#include "scripting/manual/builder/MGBProxy.h"

#include <tolua++.h>

#include <new>
#include <typeindex>

#include "engine/2d/labels/Label.h"
#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItem.h"
#include "engine/2d/menus/MenuItemAtlasFont.h"
#include "engine/2d/menus/MenuItemFont.h"
#include "engine/2d/menus/MenuItemImage.h"
#include "engine/2d/menus/MenuItemLabel.h"
#include "engine/2d/menus/MenuItemToggle.h"
#include "engine/2d/nodes/LayerGradient.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/extension/Control.h"
#include "engine/extension/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "scripting/auto/lua_builder_auto.h"
#include "scripting/auto/lua_builder_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/extension/Control.h"
#include "scripting/support/HandCall.h"

namespace mg {

namespace {

// True when the node's dynamic type is T or derives from T; a null node gives false, because
// dynamic_cast of a null pointer yields null.
template <class T>
bool is(Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

}  // namespace

MGBProxy* MGBProxy::create() {
    // An allocation failure returns null instead of throwing; if init fails, the proxy is deleted
    // and null is returned too.
    auto* proxy = new (std::nothrow) MGBProxy();
    if (!proxy) return nullptr;
    if (!proxy->init()) {
        delete proxy;
        return nullptr;
    }
    // Only a proxy whose init succeeded is autoreleased and handed back.
    proxy->autorelease();
    return proxy;
}

MGBProxy::~MGBProxy() = default;

mgbuilder::MGBReader* MGBProxy::createMGBReader() {
    // The reader uses the shared NodeLoaderLibrary instance and is autoreleased before it is
    // returned.
    auto* reader = new mgbuilder::MGBReader(mgbuilder::NodeLoaderLibrary::getInstance());
    reader->autorelease();
    return reader;
}

Node* MGBProxy::readMGBFromFile(const char* fileName, mgbuilder::MGBReader* reader, bool setOwner) {
    // A null reader, a null name or an empty name each give null without reading; for example,
    // fileName "" stops at !*fileName.
    if (!reader || !fileName || !*fileName) return nullptr;
    // When setOwner holds, the proxy itself is passed as the owner of the graph that is read.
    return setOwner ? reader->readNodeGraphFromFile(fileName, this) : reader->readNodeGraphFromFile(fileName);
}

// The first matching test wins, so a node whose class derives from two of the listed classes gets
// the name tested earlier; a plain Node matches none of them and gets "No Support".
const char* MGBProxy::getNodeTypeName(Node* node) {
    if (!node) return nullptr;
    // Derived classes before their bases.
    if (is<Label>(node)) return "mg.Label";
    if (is<Sprite>(node)) return "mg.Sprite";
    if (is<extension::ControlButton>(node)) return "mg.ControlButton";
    if (is<LayerGradient>(node)) return "mg.LayerGradient";
    if (is<LayerColor>(node)) return "mg.LayerColor";
    if (is<ui::Scale9Sprite>(node)) return "mgui.Scale9Sprite";
    if (is<Menu>(node)) return "mg.Menu";
    if (is<MenuItemAtlasFont>(node)) return "mg.MenuItemAtlasFont";
    if (is<MenuItemFont>(node)) return "mg.MenuItemFont";
    if (is<MenuItemLabel>(node)) return "mg.MenuItemLabel";
    if (is<MenuItemImage>(node)) return "mg.MenuItemImage";
    if (is<MenuItemToggle>(node)) return "mg.MenuItemToggle";
    if (is<MenuItemSprite>(node)) return "mg.MenuItemSprite";
    if (is<MenuItem>(node)) return "mg.MenuItem";
    if (is<Layer>(node)) return "mg.Layer";
    return "No Support";
}

// The third parameter is unused; only menu items receive the handler, bound as a MenuItemTap
// handler.
void MGBProxy::setCallback(Node* node, int handler, int) {
    if (is<MenuItem>(node)) {
        ScriptHandlerMgr::getInstance()->bindObjectHandler(node, handler, ScriptHandlerMgr::HandlerType::MenuItemTap);
        return;
    }
    // Any other node has its handler id released through LuaEngine, so the function is not kept.
    LuaEngine::getInstance()->releaseHandler(handler);
}

}  // namespace mg

using mgbuilder::MGBReader;
using mgbind::HandCall;

namespace {

// Count message format: the function name, the given count and the expected count.
const char* const kProxyCount = "%s function of MGBProxy  has wrong number of arguments: %d, was expecting %d\n";

const char* const kBlankCount = " %s has wrong number of arguments: %d, was expecting %d\n";

}  // namespace

int tolua_mg_MGBProxy_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBProxy_create);
    // create is static, so index 1 holds the class table and the count excludes it.
    call.classTable();
    if (call.argc() != 0)
        return call.wrongCount("%s function of MGBProxy has wrong number of arguments: %d, was expecting %d\n", 0);
    objectToLua<mg::MGBProxy>(L, "mg.MGBProxy", mg::MGBProxy::create());
    return call.results(1);
}

int tolua_mg_MGBProxy_createMGBReader(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBProxy_createMGBReader);
    auto proxy = call.self<mg::MGBProxy>();
    if (call.argc() != 0) return call.wrongCount(kProxyCount, 0);
    // The reader is made through the taken proxy and pushed as mg.MGBReader.
    objectToLua<MGBReader>(L, "mg.MGBReader", proxy([](mg::MGBProxy& p) { return p.createMGBReader(); }));
    return call.results(1);
}

// (file name, reader [, set owner]): the owner is the proxy unless argument
// 4 is given and false (or nil).
int tolua_mg_MGBProxy_readMGBFromFile(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBProxy_readMGBFromFile);
    auto proxy = call.self<mg::MGBProxy>();
    const int argc = call.argc();
    // Two or three arguments pass; in either case the message reports 2 as the expected count.
    if (argc != 2 && argc != 3) return call.wrongCount(kProxyCount, 2);
    tolua_Error error;
    call.check(tolua_isstring(L, 2, 0, &error), &error);
    call.check(tolua_isusertype(L, 3, "mg.MGBReader", 0, &error), &error);
    // The flag value 1 lets argument 4 be left out.
    call.check(tolua_isboolean(L, 4, 1, &error), &error);
    // A nil name passes the string check but becomes null here, so readMGBFromFile reads nothing
    // and returns null.
    const char* name = lua_isstring(L, 2) ? lua_tostring(L, 2) : nullptr;  // a number becomes text here
    auto* reader = static_cast<MGBReader*>(tolua_tousertype(L, 3, nullptr));
    // For example, two arguments give true; a third argument of nil or false gives false, so the
    // graph is read with no owner.
    const bool setOwner = argc == 2 || lua_toboolean(L, 4);
    objectToLua<mg::Node>(L, "mg.Node",
                          proxy([&](mg::MGBProxy& p) { return p.readMGBFromFile(name, reader, setOwner); }));
    return call.results(1);
}

int tolua_mg_MGBProxy_getNodeTypeName(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBProxy_getNodeTypeName);
    auto proxy = call.self<mg::MGBProxy>();
    if (call.argc() != 1) return call.wrongCount(kBlankCount, 1);
    tolua_Error error;
    call.check(tolua_isusertype(L, 2, "mg.Node", 0, &error), &error);
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr));
    tolua_pushstring(L, proxy([&](mg::MGBProxy& p) { return p.getNodeTypeName(node); }));  // a constant text
    return call.results(1);
}

// (node, function [, events]): a menu item calls the function when tapped; a
// control for its events of each of the nine low bits of events (1 when
// left out), with a handler of its own per event kind. Other nodes take
// nothing and keep no function.
int tolua_mg_MGBProxy_setCallback(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBProxy_setCallback);
    auto proxy = call.self<mg::MGBProxy>();
    const int argc = call.argc();
    if (argc != 2 && argc != 3) return call.wrongCount(kBlankCount, 2);
    tolua_Error error;
    call.check(tolua_isusertype(L, 2, "mg.Node", 0, &error), &error);
    // Argument 3 goes through call.function; the events number at index 4 is then checked with
    // flag 1, so it may be left out.
    call.function(3);
    call.check(tolua_isnumber(L, 4, 1, &error), &error);
    // Events default to 1 when left out; a given number goes through conv::toInt32.
    const int events = argc == 3 ? conv::toInt32(lua_tonumber(L, 4)) : 1;
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr));
    // The node kind is decided on the pointer read before the handlers are built.
    if (dynamic_cast<mg::extension::Control*>(node)) {
        ControlEventHandlers handlers(L, 3, events);
        // The node is taken again after ControlEventHandlers is built, and it must still be a
        // Control for handlers.file to run.
        if (auto* control = dynamic_cast<mg::extension::Control*>(call.objectAgain<mg::Node>(2)))
            handlers.file(control);
    } else if (dynamic_cast<mg::MenuItem*>(node)) {
        ScopedHandler handler(L, 3);
        // As with controls, the node is taken again after the handler is built; keep() is reached
        // only when this gives a node.
        node = call.objectAgain<mg::Node>(2);
        if (node) proxy([&](mg::MGBProxy& p) { p.setCallback(node, handler.keep(), events); });
    }
    // Nodes of other kinds fall through with nothing built.
    return call.results(0);
}

int lua_mg_mgbuilder_MGBProxy_register(lua_State* L) {
    tolua_usertype(L, "mg.MGBProxy");
    // Declares mg.MGBProxy as a class deriving from mg.Layer, with an empty member block.
    tolua_cclass(L, "MGBProxy", "mg.MGBProxy", "mg.Layer", nullptr);
    tolua_beginmodule(L, "MGBProxy");
    tolua_endmodule(L);
    // Maps the C++ type to its Lua name and files an instance check under that name.
    luaTypeNameByTypeId[std::type_index(typeid(mg::MGBProxy))] = "mg.MGBProxy";
    luaInstanceCheckByType["mg.MGBProxy"] = luaInstanceCheck<mg::MGBProxy>();
    return 1;
}
