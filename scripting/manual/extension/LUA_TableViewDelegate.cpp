/*
 * Turns each table view delegate notification into a Lua handler event. Every override passes the
 * view, a cell pointer and its handler kind to notify, which wraps them in local records and
 * dispatches them through the Lua engine. Cell notifications first pass through notifyCell; scroll
 * and zoom pass a null cell.
 */
#include "scripting/manual/extension/LUA_TableViewDelegate.h"

#include "engine/extension/TableView.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace {

using HandlerType = mg::ScriptHandlerMgr::HandlerType;

// The view (and the cell, for the cell notifications) to the handler of the kind.
void notify(mg::extension::ScrollView* view, void* cell, HandlerType type) {
    // A null view ends the notification before any record is built.
    if (!view) return;
    mg::PointerPayloadRecord payload(cell);
    // The payload and the record are locals that point at each other, so they are valid only for
    // the length of the dispatch call.
    mg::ObjectValueRecord record(view, &payload);
    mg::LuaEngine::getInstance()->dispatchHandlerEvent(static_cast<int>(type), &record);
}

void notifyCell(mg::extension::TableView* table, mg::extension::TableViewCell* cell, HandlerType type) {
    // A null cell is dropped here, so cell handlers never see a null cell.
    if (cell) notify(table, cell, type);
}

}  // namespace

void LUA_TableViewDelegate::scrollViewDidScroll(mg::extension::ScrollView* view) {
    notify(view, nullptr, HandlerType::ScrollViewScrolled);
}

void LUA_TableViewDelegate::scrollViewDidZoom(mg::extension::ScrollView* view) {
    notify(view, nullptr, HandlerType::ScrollViewZoomed);
}

void LUA_TableViewDelegate::tableCellTouched(mg::extension::TableView* table, mg::extension::TableViewCell* cell) {
    notifyCell(table, cell, HandlerType::CellTouched);
}

void LUA_TableViewDelegate::tableCellHighlight(mg::extension::TableView* table, mg::extension::TableViewCell* cell) {
    notifyCell(table, cell, HandlerType::CellHighlighted);
}

void LUA_TableViewDelegate::tableCellUnhighlight(mg::extension::TableView* table, mg::extension::TableViewCell* cell) {
    notifyCell(table, cell, HandlerType::CellUnhighlighted);
}

void LUA_TableViewDelegate::tableCellWillRecycle(mg::extension::TableView* table, mg::extension::TableViewCell* cell) {
    notifyCell(table, cell, HandlerType::CellWillRecycle);
}
