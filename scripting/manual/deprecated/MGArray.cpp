// Hand-written functions of MGArray.
#include <tolua++.h>

#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__String.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/deprecated/ContainerBindings.h"
#include "scripting/manual/deprecated/OldStyleCall.h"

namespace {

using oldcontainer::kNumber;
using oldcontainer::kText;

using Form = OldStyleCall::Form;

using mg::__Array;

using mg::Ref;

// Serves both as the Lua type checked for the instance and for array arguments, and as the type
// that arrays are pushed as.
const char* const kArray = "MGArray";

// An object argument checked as an mg.Ref and read with call.object.
const OldStyleCall::Arg kObject{Form::Object, "mg.Ref"};

const OldStyleCall::Arg kArrayArg{Form::Object, kArray};

// The release flag of the remove and replace functions; each of them reads it through call.flag,
// with true as the second argument.
const OldStyleCall::Arg kReleaseFlag{Form::Boolean, nullptr, true};

// The array of an instance function, after its checks, taken when used.
mgbind::Taken<__Array> arraySelf(OldStyleCall& call, std::initializer_list<OldStyleCall::Arg> args) {
    // requireSelf checks the instance against MGArray and against the given argument forms; the
    // array is then used only through the returned Taken.
    return call.requireSelf<__Array>(kArray, args);
}

// Pushes the array as an MGArray and reports one result.
int pushArray(const OldStyleCall& call, __Array* array) {
    objectToLua(call.state(), kArray, array);
    return call.results(1);
}

// Elements are pushed as mg.Ref, whatever their class.
int pushElement(const OldStyleCall& call, Ref* object) {
    objectToLua(call.state(), "mg.Ref", object);
    return call.results(1);
}

}  // namespace

// ---- MGArray, static ----

int lua_mg_MGArray_create(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_create);
    // Takes no arguments after the class table.
    call.requireStatic(kArray, {});
    return pushArray(call, __Array::create());
}

int lua_mg_MGArray_createWithObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithObject);
    call.requireStatic(kArray, {kObject});
    // The mg.Ref at index 2 is handed to createWithObject.
    return pushArray(call, __Array::createWithObject(static_cast<Ref*>(call.object(2))));
}

int lua_mg_MGArray_createWithArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithArray);
    call.requireStatic(kArray, {kArrayArg});
    return pushArray(call, __Array::createWithArray(static_cast<__Array*>(call.object(2))));
}

int lua_mg_MGArray_createWithCapacity(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithCapacity);
    call.requireStatic(kArray, {kNumber});
    const double capacity = call.number(2);
    // Out of range (NaN included) reaches the engine as -1, which it refuses.
    const bool inRange = capacity > -1.0 && capacity < static_cast<double>(__Array::kMaxCapacity) + 1.0;
    // For example, 3.7 passes and truncates to 3; -0.5 passes and truncates to 0; -1.0 fails and
    // sends -1; kMaxCapacity + 0.5 passes and truncates to kMaxCapacity.
    return pushArray(call, __Array::createWithCapacity(inRange ? static_cast<ssize_t>(capacity) : -1));
}

int lua_mg_MGArray_createWithContentsOfFile(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithContentsOfFile);
    call.requireStatic(kArray, {kText});
    // The text at index 2 names the file passed to createWithContentsOfFile.
    return pushArray(call, __Array::createWithContentsOfFile(call.text(2)));
}

// ---- MGArray, queries ----

int lua_mg_MGArray_count(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_count);
    // The count is read inside the taken array and pushed as a Lua number.
    lua_pushnumber(L, static_cast<lua_Number>(arraySelf(call, {})([](__Array& a) { return a.count(); })));
    return call.results(1);
}

int lua_mg_MGArray_capacity(lua_State* L) {
    // Has the same shape as count, with the capacity in place of the element count.
    OldStyleCall call(L, mgtext::lua_mg_MGArray_capacity, false);
    lua_pushnumber(L, static_cast<lua_Number>(arraySelf(call, {})([](__Array& a) { return a.capacity(); })));
    return call.results(1);
}

int lua_mg_MGArray_indexOfObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_indexOfObject);
    auto array = arraySelf(call, {kObject});
    auto* object = static_cast<Ref*>(call.object(2));
    // Whatever getIndexOfObject returns, including for an absent object, is pushed as a number.
    lua_pushnumber(L, static_cast<lua_Number>(array([&](__Array& a) { return a.getIndexOfObject(object); })));
    return call.results(1);
}

int lua_mg_MGArray_objectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_objectAtIndex);
    auto array = arraySelf(call, {kNumber});
    // The index is converted inside the taken array, with the current count as its bound.
    return pushElement(call, array([&](__Array& a) { return a.getObjectAtIndex(call.index(2, a.count())); }));
}

int lua_mg_MGArray_lastObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_lastObject);
    // Whatever getLastObject returns is pushed as an mg.Ref.
    return pushElement(call, arraySelf(call, {})([](__Array& a) { return a.getLastObject(); }));
}

int lua_mg_MGArray_randomObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_randomObject);
    return pushElement(call, arraySelf(call, {})([](__Array& a) { return a.getRandomObject(); }));
}

int lua_mg_MGArray_isEqualToArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_isEqualToArray);
    auto array = arraySelf(call, {kArrayArg});
    auto* other = static_cast<__Array*>(call.object(2));
    // The equality result is pushed as a Lua boolean.
    tolua_pushboolean(L, array([&](__Array& a) { return a.isEqualToArray(other); }));
    return call.results(1);
}

int lua_mg_MGArray_containsObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_containsObject);
    auto array = arraySelf(call, {kObject});
    auto* object = static_cast<Ref*>(call.object(2));
    tolua_pushboolean(L, array([&](__Array& a) { return a.containsObject(object); }));
    return call.results(1);
}

// ---- MGArray, changes ----

int lua_mg_MGArray_addObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_addObject);
    auto array = arraySelf(call, {kObject});
    auto* object = static_cast<Ref*>(call.object(2));
    array([&](__Array& a) { a.addObject(object); });
    return call.results(0);
}

int lua_mg_MGArray_addObjectsFromArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_addObjectsFromArray);
    auto array = arraySelf(call, {kArrayArg});
    auto* other = static_cast<__Array*>(call.object(2));
    array([&](__Array& a) { a.addObjectsFromArray(other); });
    return call.results(0);
}

int lua_mg_MGArray_insertObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_insertObject);
    auto array = arraySelf(call, {kObject, kNumber});
    auto* object = static_cast<Ref*>(call.object(2));
    // The bound is one more than for reads, so the position just after the last element is
    // accepted; with 3 elements the bound is 4.
    array([&](__Array& a) { a.insertObject(object, call.index(3, a.count() + 1)); });
    return call.results(0);
}

int lua_mg_MGArray_removeLastObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeLastObject);
    auto array = arraySelf(call, {kReleaseFlag});
    // The flag is read outside the taken array, with true as its second argument.
    const bool release = call.flag(2, true);
    array([&](__Array& a) { a.removeLastObject(release); });
    return call.results(0);
}

int lua_mg_MGArray_removeObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObject);
    auto array = arraySelf(call, {kObject, kReleaseFlag});
    auto* object = static_cast<Ref*>(call.object(2));
    const bool release = call.flag(3, true);
    array([&](__Array& a) { a.removeObject(object, release); });
    return call.results(0);
}

int lua_mg_MGArray_removeObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObjectAtIndex);
    auto array = arraySelf(call, {kNumber, kReleaseFlag});
    const bool release = call.flag(3, true);
    // The index is bounded by the count at the moment of removal.
    array([&](__Array& a) { a.removeObjectAtIndex(call.index(2, a.count()), release); });
    return call.results(0);
}

int lua_mg_MGArray_removeObjectsInArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObjectsInArray);
    auto array = arraySelf(call, {kArrayArg});
    auto* other = static_cast<__Array*>(call.object(2));
    array([&](__Array& a) { a.removeObjectsInArray(other); });
    return call.results(0);
}

int lua_mg_MGArray_removeAllObjects(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeAllObjects);
    // Takes no arguments; the array is cleared directly through the Taken.
    arraySelf(call, {})([](__Array& a) { a.removeAllObjects(); });
    return call.results(0);
}

int lua_mg_MGArray_fastRemoveObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_fastRemoveObject);
    auto array = arraySelf(call, {kObject});
    auto* object = static_cast<Ref*>(call.object(2));
    array([&](__Array& a) { a.fastRemoveObject(object); });
    return call.results(0);
}

int lua_mg_MGArray_fastRemoveObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_fastRemoveObjectAtIndex);
    auto array = arraySelf(call, {kNumber});
    // Bounded by the current count, like the other index reads.
    array([&](__Array& a) { a.fastRemoveObjectAtIndex(call.index(2, a.count())); });
    return call.results(0);
}

int lua_mg_MGArray_exchangeObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_exchangeObject);
    auto array = arraySelf(call, {kObject, kObject});
    auto* first = static_cast<Ref*>(call.object(2));
    auto* second = static_cast<Ref*>(call.object(3));
    // Both objects are read before the array is used.
    array([&](__Array& a) { a.exchangeObject(first, second); });
    return call.results(0);
}

int lua_mg_MGArray_exchangeObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_exchangeObjectAtIndex);
    auto array = arraySelf(call, {kNumber, kNumber});
    array([&](__Array& a) {
        // The first index is read before the second, and both are bounded by the same count.
        const ssize_t first = call.index(2, a.count());
        a.exchangeObjectAtIndex(first, call.index(3, a.count()));
    });
    return call.results(0);
}

int lua_mg_MGArray_reverseObjects(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_reverseObjects);
    arraySelf(call, {})([](__Array& a) { a.reverseObjects(); });
    return call.results(0);
}

int lua_mg_MGArray_reduceMemoryFootprint(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_reduceMemoryFootprint);
    arraySelf(call, {})([](__Array& a) { a.reduceMemoryFootprint(); });
    return call.results(0);
}

int lua_mg_MGArray_replaceObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_replaceObjectAtIndex);
    // Arguments: the index at 2, the object at 3 and the flag at 4.
    auto array = arraySelf(call, {kNumber, kObject, kReleaseFlag});
    auto* object = static_cast<Ref*>(call.object(3));
    const bool release = call.flag(4, true);
    // The index is bounded inside the taken array; the object and flag were read beforehand.
    array([&](__Array& a) { a.replaceObjectAtIndex(call.index(2, a.count()), object, release); });
    return call.results(0);
}
