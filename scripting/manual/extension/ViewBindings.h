#pragma once
// What the hand-written functions of the extension scroll and table views
// share: the script delegates and data source, and the handlers they call.
#include <tolua++.h>

#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

namespace viewbind {

using mg::ScriptHandlerMgr;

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
inline void* checkedView(lua_State* L, const ViewFunction& f, int expected) {
    const std::string ferror = std::string("#ferror in function '") + f.ferrorName + "'.";
    const std::string empty = std::string("invalid 'self' in function '") + f.binding + "'\n";
    void* view = mgbind::selfText(L, f.luaType, ferror.c_str(), empty.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != expected) mgbind::countError(L, f.countFormat, f.label, argc, expected);
    return view;
}

// The handler kind of index n, or 0 for an index outside 0 to 8.
inline int viewKind(lua_State* L, int index, const char* ferrorName) {
    tolua_Error error;
    if (!tolua_isnumber(L, index, 0, &error)) mgbind::ferror(L, ferrorName, &error);
    const int n = conv::toInt32(tolua_tonumber(L, index, 0));
    return n >= 0 && n < kViewKinds ? kFirstViewKind + n : 0;
}

// view:registerScriptHandler(f, n): f becomes the view's handler of kind 21 + n.
inline int registerViewHandler(lua_State* L, const ViewFunction& f) {
    void* view = checkedView(L, f, 2);
    mgbind::checkFunction(L, 2, f.ferrorName);
    const int kind = viewKind(L, 3, f.ferrorName);
    if (!kind) return 0;
    ScriptHandlerMgr::getInstance()->bindObjectHandler(view, toluafix_store_function(L, 2, 0),
                                                       static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return 0;
}

// view:unregisterScriptHandler(n): drops the view's handler of kind 21 + n.
inline int unregisterViewHandler(lua_State* L, const ViewFunction& f) {
    void* view = checkedView(L, f, 1);
    const int kind = viewKind(L, 2, f.ferrorName);
    if (kind) ScriptHandlerMgr::getInstance()->unbindObjectHandler(view, static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return 0;
}

}  // namespace viewbind
