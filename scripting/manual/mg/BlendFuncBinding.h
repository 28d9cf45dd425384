#pragma once
// The setBlendFunc of the classes with a blend function: two numbers after
// the object are the old form, logged as such; any other call goes to the
// class's generated setBlendFunc, which reads a {src, dst} table.
#include <tolua++.h>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/support/HandCall.h"

namespace mgbind {

// Logs the old form and sets {src, dst} from arguments 2 and 3 on the object
// when both read; answers whether it did. The object is taken after the reads.
template <class T>
bool setBlendFuncNumbers(const HandCall& call, const Taken<T>& object) {
    mg::log("setBlendFunc of %s will deprecate two int parameter form,please pass a table like {src = xx, dst = xx} "
            "as a parameter",
            call.text().luaType);
    lua_State* L = call.state();
    int src = 0, dst = 0;
    if (!int32FromLua(L, 2, &src, call.label()) || !int32FromLua(L, 3, &dst, call.label())) return false;
    const mg::BlendFunc blend{static_cast<unsigned int>(src), static_cast<unsigned int>(dst)};
    object([&](T& o) { o.setBlendFunc(blend); });
    return true;
}

// The entry of a class's setBlendFunc: two arguments after the object take
// the two-number form, which sets {src, dst} and returns nothing (a nil or
// destroyed object is refused with "invalid 'cobj'" before anything is read
// or set); any other count goes to the generated table form.
template <class T>
int setBlendFunc(lua_State* L, const FunctionText& text, lua_CFunction tableForm) {
    const HandCall call(L, text);
    if (call.argc() != 2) return tableForm(L);
    setBlendFuncNumbers(call, call.object<T>());
    return call.results(0);
}

}  // namespace mgbind
