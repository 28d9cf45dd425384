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

const char* const kArray = "MGArray";

const OldStyleCall::Arg kObject{Form::Object, "mg.Ref"};

const OldStyleCall::Arg kArrayArg{Form::Object, kArray};

const OldStyleCall::Arg kReleaseFlag{Form::Boolean, nullptr, true};

// The array of an instance function, after its checks.
__Array* arraySelf(OldStyleCall& call, std::initializer_list<OldStyleCall::Arg> args) {
    return static_cast<__Array*>(call.requireSelf(kArray, args));
}

int pushArray(const OldStyleCall& call, __Array* array) {
    objectToLua(call.state(), kArray, array);
    return call.results(1);
}

int pushElement(const OldStyleCall& call, Ref* object) {
    objectToLua(call.state(), "mg.Ref", object);
    return call.results(1);
}

}  // namespace

// ---- MGArray, static ----

int lua_mg_MGArray_create(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_create);
    call.requireStatic(kArray, {});
    return pushArray(call, __Array::create());
}

int lua_mg_MGArray_createWithObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithObject);
    call.requireStatic(kArray, {kObject});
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
    return pushArray(call, __Array::createWithCapacity(inRange ? static_cast<ssize_t>(capacity) : -1));
}

int lua_mg_MGArray_createWithContentsOfFile(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_createWithContentsOfFile);
    call.requireStatic(kArray, {kText});
    return pushArray(call, __Array::createWithContentsOfFile(call.text(2)));
}

// ---- MGArray, queries ----

int lua_mg_MGArray_count(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_count);
    lua_pushnumber(L, static_cast<lua_Number>(arraySelf(call, {})->count()));
    return call.results(1);
}

int lua_mg_MGArray_capacity(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_capacity, false);
    lua_pushnumber(L, static_cast<lua_Number>(arraySelf(call, {})->capacity()));
    return call.results(1);
}

int lua_mg_MGArray_indexOfObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_indexOfObject);
    __Array* array = arraySelf(call, {kObject});
    lua_pushnumber(L, static_cast<lua_Number>(array->getIndexOfObject(static_cast<Ref*>(call.object(2)))));
    return call.results(1);
}

int lua_mg_MGArray_objectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_objectAtIndex);
    __Array* array = arraySelf(call, {kNumber});
    return pushElement(call, array->getObjectAtIndex(call.index(2, array->count())));
}

int lua_mg_MGArray_lastObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_lastObject);
    return pushElement(call, arraySelf(call, {})->getLastObject());
}

int lua_mg_MGArray_randomObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_randomObject);
    return pushElement(call, arraySelf(call, {})->getRandomObject());
}

int lua_mg_MGArray_isEqualToArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_isEqualToArray);
    __Array* array = arraySelf(call, {kArrayArg});
    tolua_pushboolean(L, array->isEqualToArray(static_cast<__Array*>(call.object(2))));
    return call.results(1);
}

int lua_mg_MGArray_containsObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_containsObject);
    __Array* array = arraySelf(call, {kObject});
    tolua_pushboolean(L, array->containsObject(static_cast<Ref*>(call.object(2))));
    return call.results(1);
}

// ---- MGArray, changes ----

int lua_mg_MGArray_addObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_addObject);
    arraySelf(call, {kObject})->addObject(static_cast<Ref*>(call.object(2)));
    return call.results(0);
}

int lua_mg_MGArray_addObjectsFromArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_addObjectsFromArray);
    arraySelf(call, {kArrayArg})->addObjectsFromArray(static_cast<__Array*>(call.object(2)));
    return call.results(0);
}

int lua_mg_MGArray_insertObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_insertObject);
    __Array* array = arraySelf(call, {kObject, kNumber});
    array->insertObject(static_cast<Ref*>(call.object(2)), call.index(3, array->count() + 1));
    return call.results(0);
}

int lua_mg_MGArray_removeLastObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeLastObject);
    arraySelf(call, {kReleaseFlag})->removeLastObject(call.flag(2, true));
    return call.results(0);
}

int lua_mg_MGArray_removeObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObject);
    arraySelf(call, {kObject, kReleaseFlag})->removeObject(static_cast<Ref*>(call.object(2)), call.flag(3, true));
    return call.results(0);
}

int lua_mg_MGArray_removeObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObjectAtIndex);
    __Array* array = arraySelf(call, {kNumber, kReleaseFlag});
    array->removeObjectAtIndex(call.index(2, array->count()), call.flag(3, true));
    return call.results(0);
}

int lua_mg_MGArray_removeObjectsInArray(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeObjectsInArray);
    arraySelf(call, {kArrayArg})->removeObjectsInArray(static_cast<__Array*>(call.object(2)));
    return call.results(0);
}

int lua_mg_MGArray_removeAllObjects(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_removeAllObjects);
    arraySelf(call, {})->removeAllObjects();
    return call.results(0);
}

int lua_mg_MGArray_fastRemoveObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_fastRemoveObject);
    arraySelf(call, {kObject})->fastRemoveObject(static_cast<Ref*>(call.object(2)));
    return call.results(0);
}

int lua_mg_MGArray_fastRemoveObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_fastRemoveObjectAtIndex);
    __Array* array = arraySelf(call, {kNumber});
    array->fastRemoveObjectAtIndex(call.index(2, array->count()));
    return call.results(0);
}

int lua_mg_MGArray_exchangeObject(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_exchangeObject);
    arraySelf(call, {kObject, kObject})
        ->exchangeObject(static_cast<Ref*>(call.object(2)), static_cast<Ref*>(call.object(3)));
    return call.results(0);
}

int lua_mg_MGArray_exchangeObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_exchangeObjectAtIndex);
    __Array* array = arraySelf(call, {kNumber, kNumber});
    const ssize_t first = call.index(2, array->count());
    array->exchangeObjectAtIndex(first, call.index(3, array->count()));
    return call.results(0);
}

int lua_mg_MGArray_reverseObjects(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_reverseObjects);
    arraySelf(call, {})->reverseObjects();
    return call.results(0);
}

int lua_mg_MGArray_reduceMemoryFootprint(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_reduceMemoryFootprint);
    arraySelf(call, {})->reduceMemoryFootprint();
    return call.results(0);
}

int lua_mg_MGArray_replaceObjectAtIndex(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGArray_replaceObjectAtIndex);
    __Array* array = arraySelf(call, {kNumber, kObject, kReleaseFlag});
    const ssize_t index = call.index(2, array->count());
    array->replaceObjectAtIndex(index, static_cast<Ref*>(call.object(3)), call.flag(4, true));
    return call.results(0);
}
