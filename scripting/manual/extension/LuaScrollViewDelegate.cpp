/*
 * Turns a scroll view's scroll and zoom notifications into common script events. notify looks up
 * the view's handler of the notification's kind and dispatches it through the Lua engine.
 */
#include "scripting/manual/extension/LuaScrollViewDelegate.h"

#include "engine/base/ScriptSupport.h"
#include "engine/extension/ScrollView.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace {

using mg::ScriptHandlerMgr;

void notify(mg::extension::ScrollView* view, ScriptHandlerMgr::HandlerType type) {
    if (!view) return;
    const int handler = ScriptHandlerMgr::getInstance()->findObjectHandler(view, type);
    // A null view or a handler id of 0 sends nothing. Unlike the table delegate, the event carries
    // only the handler id, not the view.
    if (!handler) return;
    mg::CommonEventRecord data(handler, "", nullptr, nullptr);
    mg::EngineEventRecord record(mg::EngineEventKind::Common, &data);
    mg::LuaEngine::getInstance()->dispatchScriptEvent(&record);
}

}  // namespace

void LuaScrollViewDelegate::scrollViewDidScroll(mg::extension::ScrollView* view) {
    notify(view, ScriptHandlerMgr::HandlerType::ScrollViewScrolled);
}

void LuaScrollViewDelegate::scrollViewDidZoom(mg::extension::ScrollView* view) {
    notify(view, ScriptHandlerMgr::HandlerType::ScrollViewZoomed);
}
