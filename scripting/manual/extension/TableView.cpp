// Hand-written functions of mg.TableView.
#include <tolua++.h>

#include "engine/deprecated/__Dictionary.h"
#include "engine/extension/TableView.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/LUA_TableViewDataSource.h"
#include "scripting/manual/extension/LUA_TableViewDelegate.h"
#include "scripting/manual/extension/LuaScrollViewDelegate.h"
#include "scripting/manual/extension/ViewBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using viewbind::checkedView;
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

// Stores a new T in the table's dictionary under key (the dictionary holds it) and
// hands it to install.
template <class T, class Install>
void installInTable(TableView* table, const char* binding, const char* key, Install install) {
    mg::__Dictionary* holder = tableHolder(table, binding);
    if (!holder) return;
    auto* object = new T();
    holder->setObject(object, key);
    install(object);
    object->release();
}

}  // namespace

// tableView:setDelegate(): the table's handlers of kinds 21 to 26 hear its
// scrolling, zooming and cells.
int lua_mg_TableView_setDelegate(lua_State* L) {
    const char* binding = "lua_mg_TableView_setDelegate";
    auto* table = static_cast<TableView*>(checkedView(
        L,
        {"mg.TableView", "setDelegate", binding,
         "'%s' function of TableView wrong number of arguments: %d, was expecting %d\n", "setDelegate"},
        0));
    installInTable<LUA_TableViewDelegate>(table, binding, "TableViewDelegate",
                                          [table](LUA_TableViewDelegate* delegate) { table->setDelegate(delegate); });
    return 0;
}

// tableView:setDataSource(): the table's handlers of kinds 27 to 29 answer
// its questions.
int lua_mg_TableView_setDataSource(lua_State* L) {
    const char* binding = "lua_mg_TableView_setDataSource";
    auto* table = static_cast<TableView*>(checkedView(
        L,
        {"mg.TableView", "setDataSource", binding,
         "'%s' function of TableView wrong number of arguments: %d, was expecting %d\n", "setDataSource"},
        0));
    installInTable<LUA_TableViewDataSource>(
        table, binding, "TableViewDataSource", [table](LUA_TableViewDataSource* source) { table->setDataSource(source); });
    return 0;
}

// mg.TableView:create(size [, container]): a table with a script data
// source, loaded (it has no handlers yet, so no cells).
int lua_mg_TableView_create(lua_State* L) {
    mgbind::checkClassText(L, "mg.TableView", "#ferror in function 'create'.");
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2)
        return luaL_error(L, "'%s' function of TableView wrong number of arguments: %d, was expecting %d\n", "create",
                          argc, 1);
    mg::Size size;
    sizeFromLua(L, 2, &size, "mg.TableView:create");
    mg::Node* container = nullptr;
    if (argc == 2) {
        tolua_Error error;
        if (!tolua_isusertype(L, 3, "mg.Node", 0, &error)) tolua_error(L, "#ferror in function 'create'.", &error);
        container = static_cast<mg::Node*>(tolua_tousertype(L, 3, nullptr));
    }
    auto* source = new LUA_TableViewDataSource();
    TableView* table = TableView::create(source, size, container);
    if (!table) {
        source->release();
        return 0;
    }
    table->reloadData();
    auto* holder = mg::__Dictionary::create();
    holder->setObject(source, "TableViewDataSource");
    table->setUserObject(holder);
    source->release();
    toluafix_push_object(L, static_cast<int>(table->_ID), &table->_luaID, table, "mg.TableView");
    return 1;
}

int tolua_mg_TableView_registerScriptHandler(lua_State* L) {
    return registerViewHandler(
        L, {"mg.TableView", "tolua_mg_TableView_registerScriptHandler", "tolua_mg_TableView_registerScriptHandler",
            "%s has wrong number of arguments: %d, was expecting %d\n", "mg.TableView:registerScriptHandler"});
}

int lua_mg_TableView_unregisterScriptHandler(lua_State* L) {
    return unregisterViewHandler(
        L, {"mg.TableView", "lua_mg_TableView_unregisterScriptHandler", "lua_mg_TableView_unregisterScriptHandler",
            "%s has wrong number of arguments: %d, was expecting %d\n", "mg.TableView:unregisterScriptHandler"});
}
