/*
 * Checks and reads the arguments of one old-style binding call. Construction logs the class's
 * deprecation notice; the check functions run tolua++'s type tests over argument 1 and then each
 * declared argument in order, stopping at the first failure with _error filled. The require
 * variants turn a failure into the Lua error raised by failByLuaName, and checkSelf also rejects a
 * null self.
 */
#include "scripting/manual/deprecated/OldStyleCall.h"

#include <string>

#include "engine/base/Log.h"

const char* const OldStyleCall::kNotice = "%s will be not binded in lua,please use the lua's table instead";

OldStyleCall::OldStyleCall(lua_State* L, const mgbind::FunctionText& text, bool notice)
    : HandCall(L, text), _error() {
    if (notice && text.luaType) mg::log(kNotice, text.luaType);
}

bool OldStyleCall::checkArgs(int first, std::initializer_list<Arg> args) {
    int index = first;
    for (const Arg& arg : args) {
        // A def of 1 tells tolua++ that an absent argument passes the check.
        const int def = arg.optional ? 1 : 0;
        bool ok = false;
        switch (arg.form) {
        case Form::Number: ok = tolua_isnumber(state(), index, def, &_error); break;
        case Form::String: ok = tolua_isstring(state(), index, def, &_error); break;
        case Form::Boolean: ok = tolua_isboolean(state(), index, def, &_error); break;
        case Form::Table: ok = tolua_istable(state(), index, def, &_error); break;
        case Form::Object: ok = tolua_isusertype(state(), index, arg.type, def, &_error); break;
        }
        if (!ok) return false;
        ++index;
    }
    // The slot after the listed arguments must be empty, so surplus arguments fail the check.
    return tolua_isnoobj(state(), index, &_error) != 0;
}

bool OldStyleCall::checkStatic(const char* type, std::initializer_list<Arg> args) {
    return tolua_isusertable(state(), 1, type, 0, &_error) && checkArgs(2, args);
}

bool OldStyleCall::checkInstance(const char* type, std::initializer_list<Arg> args) {
    return tolua_isusertype(state(), 1, type, 0, &_error) && checkArgs(2, args);
}

void OldStyleCall::fail() { failByLuaName(&_error); }

void OldStyleCall::requireStatic(const char* type, std::initializer_list<Arg> args) {
    if (!checkStatic(type, args)) fail();
}

void OldStyleCall::requireArgs(std::initializer_list<Arg> args) {
    if (!checkArgs(1, args)) fail();
}

void OldStyleCall::checkSelf(const char* type, std::initializer_list<Arg> args) {
    if (!checkInstance(type, args)) fail();
    // Argument 1 can pass the type test yet hold a null pointer, which raises a separate self
    // error.
    if (!object(1)) {
        const std::string message = std::string("invalid 'self' in function '") + luaName() + "'";
        tolua_error(state(), message.c_str(), nullptr);
    }
}

ssize_t OldStyleCall::index(int at, ssize_t limit) const {
    const double value = number(at);
    // Truncation toward zero; NaN fails both comparisons.
    if (!(value > -1.0 && value < static_cast<double>(limit)))
        luaL_error(state(), "index out of range in function '%s'", luaName());
    // With limit 3, 2.9 gives 2 and -0.5 gives 0, while 3 or -1 raise the error.
    return static_cast<ssize_t>(value);
}

const char* OldStyleCall::text(int at) const {
    const char* value = tolua_tostring(state(), at, nullptr);
    return value ? value : "";
}
