/*
 * Answers a TableView's data-source questions by calling the Lua handlers filed on the table. ask
 * wraps the table and an optional index pointer in event records and dispatches them through
 * LuaEngine with a result count; each method's reader pulls its answer off the top of the stack
 * and pops exactly the results it asked for. A null table gives the default value (zero size, null
 * cell, zero count) without dispatching.
 */
#include "scripting/manual/extension/LUA_TableViewDataSource.h"

#include <tolua++.h>

#include "engine/extension/TableView.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"

namespace {

using HandlerType = mg::ScriptHandlerMgr::HandlerType;

// Asks the table's handler of the kind, with the index when one is given;
// the reader takes the results from the top of the Lua stack.
void ask(mg::extension::TableView* table, HandlerType type, long* index, int numResults,
         const mg::LuaResultReader& reader) {
    mg::PointerPayloadRecord payload(index);
    mg::ObjectValueRecord record(table, &payload);
    mg::LuaEngine::getInstance()->dispatchHandlerEventWithResults(static_cast<int>(type), &record, numResults, reader);
}

float numberAt(lua_State* L, int index) { return conv::toFloat(tolua_tonumber(L, index, 0)); }

}  // namespace

mg::Size LUA_TableViewDataSource::tableCellSizeForIndex(mg::extension::TableView* table, ssize_t idx) {
    mg::Size size;
    if (!table) return size;
    // The index is copied into a long so that the payload can point at it for the length of the
    // call.
    long index = idx;
    // The top result is the width and the one below it the height, so a handler returning 40, 80
    // gives width 80 and height 40.
    ask(table, HandlerType::CellSizeForIndex, &index, 2, [&size](lua_State* L, int) {
        size.width = numberAt(L, -1);
        size.height = numberAt(L, -2);
        lua_pop(L, 2);
    });
    return size;
}

mg::extension::TableViewCell* LUA_TableViewDataSource::tableCellAtIndex(mg::extension::TableView* table, ssize_t idx) {
    mg::extension::TableViewCell* cell = nullptr;
    if (!table) return cell;
    long index = idx;
    ask(table, HandlerType::CellAtIndex, &index, 1, [&cell](lua_State* L, int) {
        // tolua++'s checks take absolute indexes.
        const int top = lua_gettop(L);
        tolua_Error error;
        // A nil or non-cell result leaves cell null.
        if (!lua_isnil(L, top) && tolua_isusertype(L, top, "mg.TableViewCell", 0, &error))
            cell = static_cast<mg::extension::TableViewCell*>(tolua_tousertype(L, top, nullptr));
        lua_pop(L, 1);
    });
    return cell;
}

ssize_t LUA_TableViewDataSource::numberOfCellsInTableView(mg::extension::TableView* table) {
    ssize_t count = 0;
    if (!table) return count;
    ask(table, HandlerType::NumberOfCells, nullptr, 1, [&count](lua_State* L, int) {
        // The count goes through toInt64 before it is cast to ssize_t.
        count = static_cast<ssize_t>(conv::toInt64(tolua_tonumber(L, -1, 0)));
        lua_pop(L, 1);
    });
    return count;
}
