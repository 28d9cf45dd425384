#pragma once
// One call of an old-style function of the global classes (MGPoint, MGArray,
// ...) and the kmGL functions: the hand-written call frame with the
// deprecation notice, tolua++'s checks of every argument before any is read,
// and reports under the bare Lua name.
#include <tolua++.h>

#include <initializer_list>
#include <sys/types.h>

#include "scripting/support/FunctionText.h"
#include "scripting/support/HandCall.h"

class OldStyleCall : public mgbind::HandCall {
public:
    enum class Form { Number, String, Boolean, Table, Object };
    struct Arg {
        Form form;
        const char* type = nullptr;  // the Lua type of an object
        bool optional = false;       // the check passes when the argument is absent
    };

    // Logs the deprecation notice of the row's class, if it has one and notice is set.
    OldStyleCall(lua_State* L, const mgbind::FunctionText& text, bool notice = true);

    // Argument 1 the class table of type (static) or an object of type
    // (instance), then args in order, then nothing. False with the record
    // filled at the first failure.
    bool checkStatic(const char* type, std::initializer_list<Arg> args);
    bool checkInstance(const char* type, std::initializer_list<Arg> args);
    // Raises "#ferror in function '<Lua name>'." with the failed check's record.
    void fail();
    // checkStatic / checkInstance that raise the report on failure.
    void requireStatic(const char* type, std::initializer_list<Arg> args);
    // A global function: args from argument 1, then nothing.
    void requireArgs(std::initializer_list<Arg> args);
    // Also answers the object, taken when used; raises "invalid 'self' in
    // function '<Lua name>'" when it is gone (now or then).
    template <class T>
    mgbind::Taken<T> requireSelf(const char* type, std::initializer_list<Arg> args) {
        checkSelf(type, args);
        return {*this, "self", luaName(), false};
    }

    double number(int index) const { return tolua_tonumber(state(), index, 0); }
    // Truncated toward zero; raises "index out of range in function '<Lua name>'"
    // unless 0 <= index < limit.
    ssize_t index(int index, ssize_t limit) const;
    // The text of a string argument; nil reads as "".
    const char* text(int index) const;
    bool flag(int index, bool absent) const { return tolua_toboolean(state(), index, absent ? 1 : 0) != 0; }
    void* object(int index) const { return tolua_tousertype(state(), index, nullptr); }

    static const char* const kNotice;

private:
    void checkSelf(const char* type, std::initializer_list<Arg> args);
    bool checkArgs(int first, std::initializer_list<Arg> args);

    tolua_Error _error;
};
