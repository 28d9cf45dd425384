#pragma once
// The frame of a call of a hand-written function: the texts of its
// declaration row, the self and class-table checks with their reports, the
// argument count and its reports, and, in builds with assertions, a check that
// the function answers with results on top of nothing but its arguments.
#include <tolua++.h>

#include <string>
#include <type_traits>

#include "engine/base/RefHold.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/FunctionText.h"

namespace mgbind {

class HandCall;

// The object a hand-written function was called on, as its self check found
// it. It is taken from argument 1 only at the moment of use, once the other
// arguments are C++ values: reading them (a table's metamethods, a finalizer
// at an allocation) can run Lua that lets it go. A use after it went raises
// the check's own empty-object report. There is no pointer form that can be
// taken before the arguments of the same expression are read:
//   const auto text = stringAt(L, 2);            // convert first,
//   request([&](auto& r) { r.send(text); });     // then take and call.
// The call form answers a copy of what f answers (never a reference into
// the object), so it is pushed from the binding's own memory; a text or list
// f reaches by pointer is copied inside f.
template <class T>
class Taken {
public:
    Taken(const HandCall& call, const char* word, const char* name, bool lineFeed)
        : _call(&call), _word(word), _name(name), _lineFeed(lineFeed) {}
    // f(object) with the object taken now.
    template <class F>
    auto operator()(F&& f) const {
        return f(*takeNow());
    }
    // The object taken now, for code that reads no argument and pushes
    // nothing until it is done with it.
    T* takeNow() const;
    // The object taken now and held to the end of the frame, for a call that
    // may let go of what holds it (its user object, a delegate or data source
    // kept there) and goes on using it.
    T* takeHeld() const;

private:
    const HandCall* _call;
    const char* _word;
    const char* _name;
    bool _lineFeed;
};

class HandCall {
public:
    HandCall(lua_State* L, const FunctionText& text) : _L(L), _text(text), _base(lua_gettop(L)) {}

    lua_State* state() const { return _L; }
    const FunctionText& text() const { return _text; }
    const char* name() const { return _text.name; }
    const char* label() const { return _text.label; }
    // The arguments after argument 1 (the object or the class table).
    int argc() const { return lua_gettop(_L) - 1; }

    // Argument 1 an object of the row's class or of one derived from it
    // ("#ferror in function '<name>'."), whose engine object still exists
    // ("invalid 'self' in function '<name>'\n").
    template <class T>
    Taken<T> self() const {
        handSelf(_L, _text.luaType, _text.name);
        return {*this, "self", _text.name, true};
    }
    // The same with the generated functions' empty-object report
    // ("invalid 'cobj' in function '<name>'").
    template <class T>
    Taken<T> object() const {
        mgbind::self(_L, _text.luaType, _text.name);
        return {*this, "cobj", _text.name, false};
    }
    // That empty-object report, for an object that proves to be none the
    // function serves; raises.
    int emptyObject() const { return luaL_error(_L, "invalid 'cobj' in function '%s'", _text.name); }
    // As self(), with no line feed after the empty-object report
    // ("invalid 'self' in function '<name>'").
    template <class T>
    Taken<T> selfUnfed() const {
        selfUnfedOf();
        return {*this, "self", _text.name, false};
    }
    // As self(), for the functions whose "#ferror" report names the Lua
    // function ("#ferror in function '<Lua name>'.") rather than the binding.
    template <class T>
    Taken<T> selfByLuaName() const {
        selfByLuaNameOf();
        return {*this, "self", _text.name, true};
    }
    // The Lua function's name: the label after its class.
    const char* luaName() const;
    // Argument 1 the class table of the row's class (static functions).
    void classTable() const { checkClass(_L, _text.luaType, _text.name); }

    // "<label> has wrong number of arguments: <argc>, was expecting <expected>\n"; raises.
    int wrongCount(int expected) const { return countError(_L, kHandCount, _text.label, argc(), expected); }
    // In one of the generated forms, or in the function's own format; raises.
    int wrongCount(CountFormat format, int expected) const {
        return mgbind::wrongCount(_L, format, _text.label, argc(), expected);
    }
    int wrongCount(const char* format, int expected) const {
        return countError(_L, format, _text.label, argc(), expected);
    }
    // "'<Lua name>' function of <Class> has wrong number of arguments: <argc>,
    // was expecting <expected>\n", the form of the functions that check
    // selfByLuaName; raises.
    int wrongCountByLuaName(int expected) const;
    // The generated forms, or the function's own format, with the Lua name in
    // place of the label; raises.
    int wrongCountByLuaName(CountFormat format, int expected) const {
        return mgbind::wrongCount(_L, format, luaName(), argc(), expected);
    }
    int wrongCountByLuaName(const char* format, int expected) const {
        return countError(_L, format, luaName(), argc(), expected);
    }
    // The hand-written count report unless low <= argc() <= high.
    void count(int low, int high, int expected) const {
        const int n = argc();
        if (n < low || n > high) wrongCount(expected);
    }
    void count(int expected) const { count(expected, expected, expected); }

    // "#ferror in function '<name>'." with the record of the failed check; raises.
    int fail(tolua_Error* error) const { return ferror(_L, _text.name, error); }
    void check(bool passed, tolua_Error* error) const {
        if (!passed) fail(error);
    }
    // The same under the Lua function's name ("#ferror in function '<Lua name>'."),
    // the form of the functions that check selfByLuaName; raises.
    int failByLuaName(tolua_Error* error) const { return ferror(_L, luaName(), error); }
    void checkByLuaName(bool passed, tolua_Error* error) const {
        if (!passed) failByLuaName(error);
    }
    // The forms of the functions whose "#ferror" report ends in a line feed
    // ("#ferror in function '<fn>'.\n"): the class-table check and a failed
    // check under the binding's name, and the self check under ferrorName
    // (the binding's name or the Lua name) with the hand-written empty-object
    // report; each raises.
    void classTableLineFed() const;
    int failLineFed(tolua_Error* error) const;
    template <class T>
    Taken<T> selfLineFed(const char* ferrorName) const {
        selfLineFedOf(ferrorName);
        return {*this, "self", _text.name, true};
    }
    // As object(), with a line feed after the empty-object report
    // ("invalid 'cobj' in function '<name>'\n").
    template <class T>
    Taken<T> objectLineFed() const {
        objectLineFedOf();
        return {*this, "cobj", _text.name, true};
    }
    // For the functions that check all their arguments before they ask for
    // their object: tolua++'s checks that argument 1 is an object of the
    // row's class (or of one derived from it), or the class table of it.
    bool isSelf(tolua_Error* error) const { return tolua_isusertype(_L, 1, _text.luaType, 0, error); }
    bool isClassTable(tolua_Error* error) const { return tolua_isusertable(_L, 1, _text.luaType, 0, error); }
    // Argument 1's engine object once isSelf passed: null when it is gone.
    // Taken at once: use it before anything that can run Lua.
    template <class T>
    T* selfOrNull() const {
        return static_cast<T*>(tolua_tousertype(_L, 1, nullptr));
    }
    // The same, raising "invalid 'self' in function '<name>'" (no line feed)
    // when it is gone.
    template <class T>
    Taken<T> existingSelf() const {
        existingSelfOf();
        return {*this, "self", _text.name, false};
    }
    // The same, raising "invalid '<word>' in function '<name>'\n" when it is
    // gone, for the functions whose report calls their object by a word of
    // its own.
    template <class T>
    Taken<T> existingSelfCalled(const char* word) const {
        existingSelfCalledOf(word);
        return {*this, word, _text.name, true};
    }
    // As object(), for the functions whose empty-object report names another
    // binding ("invalid 'cobj' in function '<emptyName>'").
    template <class T>
    Taken<T> objectReportedAs(const char* emptyName) const {
        objectOf(std::string("invalid 'cobj' in function '") + emptyName + "'");
        return {*this, "cobj", emptyName, false};
    }
    // The engine object of argument index taken again once the arguments are
    // read (reading can run Lua that lets it go): null when it is gone.
    template <class T>
    T* objectAgain(int index) const {
        return static_cast<T*>(mgbind::objectAgain(_L, index));
    }
    // Raises "invalid '<word>' in function '<name>'", with a line feed after
    // it when asked: the report of an object that went during the call.
    int gone(const char* word, const char* name, bool lineFeed) const;

    // "#ferror" unless the value at index is a Lua function.
    void function(int index) const { checkFunction(_L, index, _text.name); }
    // The same under the Lua function's name.
    void functionByLuaName(int index) const { checkFunction(_L, index, luaName()); }
    // The value at index after tolua++'s check of a boolean or a number ("#ferror").
    bool boolean(int index) const {
        tolua_Error error;
        check(tolua_isboolean(_L, index, 0, &error), &error);
        return tolua_toboolean(_L, index, 0) != 0;
    }
    double number(int index) const {
        tolua_Error error;
        check(tolua_isnumber(_L, index, 0, &error), &error);
        return tolua_tonumber(_L, index, 0);
    }

    // The way out: the function answers its top n values. With assertions on,
    // they must be there and only arguments may lie below them.
    int results(int n) const {
#ifndef NDEBUG
        checkBalance(n);
#endif
        return n;
    }
    // Argument 1 as the one result (functions that answer their object).
    int returnSelf() const {
        lua_settop(_L, 1);
        return results(1);
    }

private:
    void* selfUnfedOf() const;
    void* selfByLuaNameOf() const;
    void* selfLineFedOf(const char* ferrorName) const;
    void* objectLineFedOf() const;
    void* existingSelfOf() const;
    void* existingSelfCalledOf(const char* word) const;
    void* objectOf(const std::string& emptyText) const;
    void checkBalance(int n) const;

    lua_State* _L;
    const FunctionText& _text;
    int _base;
};

template <class T>
T* Taken<T>::takeNow() const {
    void* object = mgbind::objectAgain(_call->state(), 1);
    if (!object) _call->gone(_word, _name, _lineFeed);
    return static_cast<T*>(object);
}

template <class T>
T* Taken<T>::takeHeld() const {
    static_assert(std::is_base_of<mg::Ref, T>::value, "only a reference-counted object can be held");
    T* object = takeNow();
    mg::holdToFrameEnd(object);
    return object;
}

}  // namespace mgbind
