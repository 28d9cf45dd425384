#pragma once
// What the hand-written functions of the extension scroll and table views
// share: the script delegates and data source, and the handlers they call.
#include <tolua++.h>

#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

namespace viewbind {

using mg::ScriptHandlerMgr;

// Script handler indexes of the views: 0 to 8, filed under 21 + n.
constexpr int kFirstViewKind = static_cast<int>(ScriptHandlerMgr::HandlerType::ScrollViewScrolled);

constexpr int kViewKinds = 9;

// The handler kind of index n, or 0 for an index outside 0 to 8.
inline int viewKind(const mgbind::HandCall& call, int index) {
    const int n = conv::toInt32(call.number(index));
    return n >= 0 && n < kViewKinds ? kFirstViewKind + n : 0;
}

// view:registerScriptHandler(f, n): f becomes the view's handler of kind 21 + n.
inline int registerViewHandler(const mgbind::HandCall& call, const char* countFormat) {
    auto view = call.self<void>();
    if (call.argc() != 2) return call.wrongCount(countFormat, 2);
    call.function(2);
    const int kind = viewKind(call, 3);
    if (!kind) return call.results(0);
    ScopedHandler handler(call.state(), 2);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(view.takeNow(), handler.keep(),
                                                       static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return call.results(0);
}

// view:unregisterScriptHandler(n): drops the view's handler of kind 21 + n.
inline int unregisterViewHandler(const mgbind::HandCall& call, const char* countFormat) {
    auto view = call.self<void>();
    if (call.argc() != 1) return call.wrongCount(countFormat, 1);
    const int kind = viewKind(call, 2);
    if (kind)
        ScriptHandlerMgr::getInstance()->unbindObjectHandler(view.takeNow(),
                                                             static_cast<ScriptHandlerMgr::HandlerType>(kind));
    return call.results(0);
}

}  // namespace viewbind
