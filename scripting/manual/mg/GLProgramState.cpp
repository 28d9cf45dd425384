// Hand-written functions of mg.GLProgramState.
#include <tolua++.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/Camera.h"
#include "engine/renderer/GLProgramState.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/HandCall.h"

// state:setVertexAttribPointer(name, size, type, normalized, stride, offset), or with
// (..., stride, data, count): the attribute's source, an offset into the bound buffer
// or the table's numbers, which the state keeps a copy of.
int lua_mg_GLProgramState_setVertexAttribPointer(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_GLProgramState_setVertexAttribPointer);
    const char* const label = call.label();
    auto state = call.object<mg::GLProgramState>();
    const int argc = call.argc();
    if (argc != 6 && argc != 7) return call.wrongCount(mgbind::kInstance, 6);
    std::string name;
    int size = 0, stride = 0;
    unsigned int type = 0;
    bool normalized = false;
    bool ok = stringFromLua(L, 2, &name, label);
    ok &= int32FromLua(L, 3, &size, label);
    ok &= uint32FromLua(L, 4, &type, label);
    ok &= boolFromLua(L, 5, &normalized, label);
    ok &= int32FromLua(L, 6, &stride, label);
    if (argc == 6) {
        long offset = 0;
        if (!longFromLua(L, 7, &offset, label) || !ok) return call.results(0);
        state([&](mg::GLProgramState& st) {
            st.setVertexAttribPointer(name, size, type, normalized, stride, offset);
        });
    } else {
        int count = 0;
        if (!int32FromLua(L, 8, &count, label) || !ok) return call.results(0);
        // The length is that of a value that exists, so the copy is no larger than it.
        const size_t n = lua_objlen(L, 7);
        if (static_cast<long long>(n) != count) {
            char text[96];
            std::snprintf(text, sizeof text, "table size is  %zu,but input size is %d \n", n, count);
            return luaL_error(L, "%s", text);
        }
        std::vector<float> data(n);
        for (size_t i = 0; i < n; ++i) {
            lua_pushinteger(L, static_cast<lua_Integer>(i + 1));
            lua_gettable(L, 7);
            if (lua_type(L, -1) == LUA_TNUMBER) data[i] = conv::toFloat(lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
        state([&](mg::GLProgramState& st) {
            st.setVertexAttribPointer(name, size, type, normalized, stride, std::move(data));
        });
    }
    return call.returnSelf();
}
