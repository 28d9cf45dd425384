// The hand-written functions of the extension scroll and table views: the
// script delegates and data source, and the handlers they call.
#include <tolua++.h>

#include "engine/base/Log.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/extension/TableView.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/LUA_TableViewDataSource.h"
#include "scripting/manual/extension/LUA_TableViewDelegate.h"
#include "scripting/manual/extension/LuaScrollViewDelegate.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::ScriptHandlerMgr;
using mg::extension::ScrollView;
using mg::extension::TableView;

// Script handler indexes of the views: 0 to 8, filed under 21 + n.
constexpr int kFirstViewKind = static_cast<int>(ScriptHandlerMgr::HandlerType::ScrollViewScrolled);
constexpr int kViewKinds = 9;

// A view function's texts: the Lua type checked, the "#ferror" name, the
// binding's name for the empty-object report, and the count report's format
// with its label.
struct ViewFunction {
    const char* luaType;
    const char* ferrorName;
    const char* binding;
    const char* countFormat;
    const char* label;
};

// Argument 1 a live view of the type, then exactly expected arguments.
void* checkedView(lua_State* L, const ViewFunction& f, int expected) {
    const std::string ferror = std::string("#ferror in function '") + f.ferrorName + "'.";
    const std::string empty = std::string("invalid 'self' in function '") + f.binding + "'\n";
    void* view = mgbind::selfText(L, f.luaType, ferror.c_str(), empty.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != expected) mgbind::countError(L, f.countFormat, f.label, argc, expected);
    return view;
}

// The handler kind of index n, or 0 for an index outside 0 to 8.
int viewKind(lua_State* L, int index, const char* ferrorName) {
    tolua_Error error;
    if (!tolua_isnumber(L, index, 0, &error)) mgbind::ferror(L, ferrorName, &error);
    const int n = conv::toInt32(tolua_tonumber(L, index, 0));
    return n >= 0 && n < kViewKinds ? kFirstViewKind + n : 0;
}

// view:registerScriptHandler(f, n): f becomes the view's handler of kind 21 + n.
int registerViewHandler(lua_State* L, const ViewFunction& f) {
    void* view = checkedView(L, f, 2);
    mgbind::checkFunction(L, 2, f.ferrorName);
    const int kind = viewKind(L, 3, f.ferrorName);
    if (!kind) return 0;
    ScriptHandlerMgr::getInstance()->bindObjectHandler(view, toluafix_store_function(L, 2, 0),
                                                       static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return 0;
}

// view:unregisterScriptHandler(n): drops the view's handler of kind 21 + n.
int unregisterViewHandler(lua_State* L, const ViewFunction& f) {
    void* view = checkedView(L, f, 1);
    const int kind = viewKind(L, 2, f.ferrorName);
    if (kind) ScriptHandlerMgr::getInstance()->unbindObjectHandler(view, static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return 0;
}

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

// scrollView:setDelegate(): the view's handlers of kinds 21 and 22 hear its
// scrolling and zooming. The delegate is the view's user object.
int tolua_mg_ScrollView_setDelegate(lua_State* L) {
    if (!L) return 0;
    auto* view = static_cast<ScrollView*>(checkedView(
        L,
        {"mg.ScrollView", "setDelegate", "tolua_mg_ScrollView_setDelegate",
         "'%s' function of ScrollView wrong number of arguments: %d, was expecting %d\n", "setDelegate"},
        0));
    auto* delegate = new LuaScrollViewDelegate();
    // The old user object may be all that holds the view.
    view->retain();
    view->setUserObject(delegate);
    view->setDelegate(delegate);
    delegate->release();
    view->autorelease();
    return 0;
}

int tolua_mg_ScrollView_registerScriptHandler(lua_State* L) {
    if (!L) return 0;
    return registerViewHandler(
        L, {"mg.ScrollView", "tolua_mg_ScrollView_registerScriptHandler", "tolua_mg_ScrollView_registerScriptHandler",
            "%s function of ScrollView has wrong number of arguments: %d, was expecting %d\n",
            "mg.ScrollView:registerScriptHandler"});
}

int tolua_mg_ScrollView_unregisterScriptHandler(lua_State* L) {
    if (!L) return 0;
    return unregisterViewHandler(
        L, {"mg.ScrollView", "tolua_mg_ScrollView_unregisterScriptHandler",
            "tolua_mg_ScrollView_unregisterScriptHandler",
            "%s function of ScrollView  has wrong number of arguments: %d, was expecting %d\n",
            "mg.ScrollView:unregisterScriptHandler"});
}

// tableView:setDelegate(): the table's handlers of kinds 21 to 26 hear its
// scrolling, zooming and cells.
int lua_mg_TableView_setDelegate(lua_State* L) {
    if (!L) return 0;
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
    if (!L) return 0;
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
    if (!L) return 0;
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
    if (!L) return 0;
    return registerViewHandler(
        L, {"mg.TableView", "tolua_mg_TableView_registerScriptHandler", "tolua_mg_TableView_registerScriptHandler",
            "%s has wrong number of arguments: %d, was expecting %d\n", "mg.TableView:registerScriptHandler"});
}

int lua_mg_TableView_unregisterScriptHandler(lua_State* L) {
    if (!L) return 0;
    return unregisterViewHandler(
        L, {"mg.TableView", "lua_mg_TableView_unregisterScriptHandler", "lua_mg_TableView_unregisterScriptHandler",
            "%s has wrong number of arguments: %d, was expecting %d\n", "mg.TableView:unregisterScriptHandler"});
}
