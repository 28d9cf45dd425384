// Hand-written functions of mg.TableView.
#include <tolua++.h>

#include "engine/deprecated/__Dictionary.h"
#include "engine/extension/TableView.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/LUA_TableViewDataSource.h"
#include "scripting/manual/extension/LUA_TableViewDelegate.h"
#include "scripting/manual/extension/LuaScrollViewDelegate.h"
#include "scripting/manual/extension/ViewBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;
using viewbind::registerViewHandler;
using viewbind::unregisterViewHandler;

using mg::extension::TableView;

// The dictionary that holds a table view's delegate and data source: its
// user object, made when it has none. A user object of another class is
// left alone and answers null.
mg::__Dictionary* tableHolder(TableView* table, const char* binding) {
    mg::Ref* object = table->getUserObject();
    if (!object) {
        auto* dictionary = mg::__Dictionary::create();
        table->setUserObject(dictionary);
        return dictionary;
    }
    auto* dictionary = dynamic_cast<mg::__Dictionary*>(object);
    if (!dictionary) mg::log("%s: the table view's user object is not a dictionary", binding);
    return dictionary;
}

// tableView:setDelegate() and setDataSource(): the frame's checks, then a
// new T stored in the table's dictionary under key (the dictionary holds it)
// and handed to install.
template <class T, class Install>
int installInTable(const HandCall& call, const char* key, Install install) {
    auto table = call.selfByLuaName<TableView>();
    if (call.argc() != 0)
        return call.wrongCountByLuaName("'%s' function of TableView wrong number of arguments: %d, was expecting %d\n", 0);
    // Held: what the dictionary kept under key may be all that holds the table.
    TableView* now = table.takeHeld();
    mg::__Dictionary* holder = tableHolder(now, call.name());
    if (!holder) return call.results(0);
    auto* object = new T();
    holder->setObject(object, key);
    install(now, object);
    object->release();
    return call.results(0);
}

}  // namespace

// tableView:setDelegate(): the table's handlers of kinds 21 to 26 hear its
// scrolling, zooming and cells.
int lua_mg_TableView_setDelegate(lua_State* L) {
    return installInTable<LUA_TableViewDelegate>(
        HandCall(L, mgtext::lua_mg_TableView_setDelegate), "TableViewDelegate",
        [](TableView* table, LUA_TableViewDelegate* delegate) { table->setDelegate(delegate); });
}

// tableView:setDataSource(): the table's handlers of kinds 27 to 29 answer
// its questions.
int lua_mg_TableView_setDataSource(lua_State* L) {
    return installInTable<LUA_TableViewDataSource>(
        HandCall(L, mgtext::lua_mg_TableView_setDataSource), "TableViewDataSource",
        [](TableView* table, LUA_TableViewDataSource* source) { table->setDataSource(source); });
}

// mg.TableView:create(size [, container]): a table with a script data
// source, loaded (it has no handlers yet, so no cells).
int lua_mg_TableView_create(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_TableView_create);
    call.classTable();
    const int argc = call.argc();
    if (argc != 1 && argc != 2)
        return call.wrongCountByLuaName("'%s' function of TableView wrong number of arguments: %d, was expecting %d\n", 1);
    mg::Size size;
    sizeFromLua(L, 2, &size, call.label());
    mg::Node* container = nullptr;
    if (argc == 2) {
        tolua_Error error;
        call.check(tolua_isusertype(L, 3, "mg.Node", 0, &error), &error);
        container = static_cast<mg::Node*>(tolua_tousertype(L, 3, nullptr));
    }
    auto* source = new LUA_TableViewDataSource();
    TableView* table = TableView::create(source, size, container);
    if (!table) {
        source->release();
        return call.results(0);
    }
    table->reloadData();
    auto* holder = mg::__Dictionary::create();
    holder->setObject(source, "TableViewDataSource");
    table->setUserObject(holder);
    source->release();
    toluafix_push_object(L, static_cast<int>(table->_ID), &table->_luaID, table, "mg.TableView");
    return call.results(1);
}

int tolua_mg_TableView_registerScriptHandler(lua_State* L) {
    return registerViewHandler(HandCall(L, mgtext::tolua_mg_TableView_registerScriptHandler), mgbind::kHandCount);
}

int lua_mg_TableView_unregisterScriptHandler(lua_State* L) {
    return unregisterViewHandler(HandCall(L, mgtext::lua_mg_TableView_unregisterScriptHandler), mgbind::kHandCount);
}
