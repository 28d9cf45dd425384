#pragma once
// One call of an old-style function of the global classes (MGPoint, MGArray,
// ...) and the kmGL functions: the deprecation notice, tolua++'s checks of
// every argument before any is read, and reports under the bare Lua name.
#include <tolua++.h>

#include <initializer_list>
#include <sys/types.h>

class OldStyleCall {
public:
    enum class Form { Number, String, Boolean, Table, Object };
    struct Arg {
        Form form;
        const char* type = nullptr;  // the Lua type of an object
        bool optional = false;       // the check passes when the argument is absent
    };

    // Logs the deprecation notice of noticeClass unless it is null.
    OldStyleCall(lua_State* L, const char* noticeClass, const char* function);

    // Argument 1 the class table of type (static) or an object of type
    // (instance), then args in order, then nothing. False with the record
    // filled at the first failure.
    bool checkStatic(const char* type, std::initializer_list<Arg> args);
    bool checkInstance(const char* type, std::initializer_list<Arg> args);
    // Raises "#ferror in function '<function>'." with the failed check's record.
    void fail();
    // checkStatic / checkInstance that raise the report on failure.
    void requireStatic(const char* type, std::initializer_list<Arg> args);
    // A global function: args from argument 1, then nothing.
    void requireArgs(std::initializer_list<Arg> args);
    // Also answers the object; raises "invalid 'self' in function '<function>'" when it is gone.
    void* requireSelf(const char* type, std::initializer_list<Arg> args);

    double number(int index) const { return tolua_tonumber(_L, index, 0); }
    // Truncated toward zero; raises "index out of range in function '<function>'"
    // unless 0 <= index < limit.
    ssize_t index(int index, ssize_t limit) const;
    // The text of a string argument; nil reads as "".
    const char* text(int index) const;
    bool flag(int index, bool absent) const { return tolua_toboolean(_L, index, absent ? 1 : 0) != 0; }
    void* object(int index) const { return tolua_tousertype(_L, index, nullptr); }

    static const char* const kNotice;

private:
    bool checkArgs(int first, std::initializer_list<Arg> args);

    lua_State* _L;
    const char* _function;
    tolua_Error _error;
};
