/*
 * Converts between Lua values on the stack and engine containers: Value and its vector and map
 * forms, the older __Array and __Dictionary, and plain lists of strings and numbers. Readers
 * recurse through nested tables. They treat a table as an array when t[1] is not nil and as a map
 * otherwise, and they count depth, refusing a level once canNest fails. Elements that cannot be
 * converted are reported through unsupported and skipped. Writers leave one new table on the
 * stack, and in array form a skipped element does not leave a gap.
 */
#include "scripting/conversions/ContainerConversions.h"

#include <tolua++.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Macros.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/deprecated/__Double.h"
#include "engine/deprecated/__Float.h"
#include "engine/deprecated/__Integer.h"
#include "engine/deprecated/__String.h"
#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/LuaTableAccess.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"

namespace {

const char* const kNotSupported = "not supported type";

// Offers the message to the script engine (which raises it during a script
// call); otherwise it is logged and the caller skips the element.
void unsupported(const char* message) { mg::assertFailed(message); }

// Room on the Lua stack for one more nesting level, within the limit.
bool canNest(lua_State* L, int depth) { return depth <= kMaxContainerNesting && lua_checkstack(L, 4); }

// The text of a string or number key, read from a copy so a lua_next walk
// goes on; false for keys of other types.
bool keyText(lua_State* L, int index, std::string* key) {
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return false;
    // A number key converts with Lua's number formatting, so key 3 gives "3" and key 1.5 gives
    // "1.5".
    lua_pushvalue(L, index);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    key->assign(text, length);
    lua_pop(L, 1);
    return true;
}

// The leading decimal integer of text; outside int's range: INT_MIN.
int keyNumber(const std::string& text) {
    // errno is cleared first so that ERANGE reflects only this call. Trailing text is ignored:
    // "12abc" gives 12, "1e+20" gives 1, "x" gives 0, and "99999999999" gives INT_MIN.
    errno = 0;
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return INT_MIN;
    return static_cast<int>(n);
}

// Pushes t[i] (an ordinary read) of the table at the absolute index.
void pushElement(lua_State* L, int table, int i) {
    // table must be an absolute index, because pushing the key shifts every relative index by one.
    lua_pushnumber(L, i);
    lua_gettable(L, table);
}

// The position-1 rule: an array when t[1] is not nil.
bool isArrayTable(lua_State* L, int table) {
    // Only position 1 decides. {[1]=5, x=1} counts as an array, and its x key is then dropped,
    // since array readers walk only 1..#t; {} and {x=1} are maps.
    pushElement(L, table, 1);
    const bool array = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return array;
}

std::string stringAt(lua_State* L, int index) {
    size_t length = 0;
    // Uses the reported length, so zero bytes inside the string are kept.
    const char* text = lua_tolstring(L, index, &length);
    return std::string(text, length);
}

// ---- Value readers ----

bool readValue(lua_State* L, int index, mg::Value* out, int depth);

void readValueVector(lua_State* L, int table, mg::ValueVector* out, int depth) {
    // Nil holes and values with no Value form are skipped, so later values move down: {1, print,
    // 3} gives [1, 3], with print reported.
    const int n = static_cast<int>(lua_objlen(L, table));
    for (int i = 1; i <= n; ++i) {
        pushElement(L, table, i);
        mg::Value value;
        if (!lua_isnil(L, -1) && readValue(L, lua_gettop(L), &value, depth)) out->push_back(std::move(value));
        lua_pop(L, 1);
    }
}

// Calls store(keyText, valueIndex) for every pair with a usable key.
template <class Store>
void forEachPair(lua_State* L, int table, Store store) {
    // key is reused across pairs. store receives the value's absolute index at the top of the
    // stack, with the key just below it.
    std::string key;
    lua_pushnil(L);
    while (lua_next(L, table)) {
        if (keyText(L, -2, &key)) store(key, lua_gettop(L));
        // Pops only the value; lua_next needs the key left in place to find the next pair.
        lua_pop(L, 1);
    }
}

void readValueMap(lua_State* L, int table, mg::ValueMap* out, int depth) {
    forEachPair(L, table, [&](const std::string& key, int index) {
        mg::Value value;
        // Keys that read the same text overwrite one another: [1] and ["1"] both become "1", and
        // the pair lua_next visits last wins.
        if (readValue(L, index, &value, depth)) (*out)[key] = std::move(value);
    });
}

void readValueMapIntKey(lua_State* L, int table, mg::ValueMapIntKey* out, int depth) {
    forEachPair(L, table, [&](const std::string& key, int index) {
        mg::Value value;
        // Every key goes through keyNumber, so "a" and "b" both land on 0 and every out-of-range
        // key lands on INT_MIN; the last pair visited wins.
        if (readValue(L, index, &value, depth)) (*out)[keyNumber(key)] = std::move(value);
    });
}

// A nested table as a vector or map; false (reported) when too deep.
bool readNestedTable(lua_State* L, int table, mg::Value* out, int depth) {
    if (!canNest(L, depth)) {
        unsupported(kNotSupported);
        return false;
    }
    // depth has already been raised by the caller; the elements of this table are read at the same
    // depth, and their own tables go one deeper.
    if (isArrayTable(L, table)) {
        mg::ValueVector vector;
        readValueVector(L, table, &vector, depth);
        *out = mg::Value(std::move(vector));
    } else {
        mg::ValueMap map;
        readValueMap(L, table, &map, depth);
        *out = mg::Value(std::move(map));
    }
    return true;
}

// The value dispatch: false (reported) for values that have no Value form.
bool readValue(lua_State* L, int index, mg::Value* out, int depth) {
    switch (lua_type(L, index)) {
        // The top table has depth 0 in valueFromLua. A table k levels below it is refused once
        // canNest fails for depth k, and it is left out of its parent.
        case LUA_TTABLE: return readNestedTable(L, index, out, depth + 1);
        case LUA_TSTRING: *out = mg::Value(stringAt(L, index)); return true;
        case LUA_TBOOLEAN: *out = mg::Value(lua_toboolean(L, index) != 0); return true;
        // Whole numbers and fractions both become DOUBLE, so 3 reads back as 3.0.
        case LUA_TNUMBER: *out = mg::Value(static_cast<double>(lua_tonumber(L, index))); return true;
        default: unsupported(kNotSupported); return false;
    }
}

// ---- __Array and __Dictionary readers ----

mg::Ref* readElement(lua_State* L, int index, int depth);

void readArrayElements(lua_State* L, int table, int n, mg::__Array* array, int depth) {
    for (int i = 1; i <= n; ++i) {
        pushElement(L, table, i);
        if (!lua_isnil(L, -1))
            if (mg::Ref* element = readElement(L, lua_gettop(L), depth)) array->addObject(element);
        lua_pop(L, 1);
    }
}

// Null when the table has no usable key.
mg::__Dictionary* readDictionary(lua_State* L, int table, int depth) {
    // Created on the first usable key, even when that key's value is then skipped. A table with no
    // string or number key yields null, not an empty dictionary.
    mg::__Dictionary* dictionary = nullptr;
    forEachPair(L, table, [&](const std::string& key, int index) {
        if (!dictionary) dictionary = mg::__Dictionary::create();
        if (mg::Ref* element = readElement(L, index, depth)) dictionary->setObject(element, key);
    });
    return dictionary;
}

// The engine object of a "mg.Ref" userdata; anything else is unsupported.
mg::Ref* objectAt(lua_State* L, int index) {
    tolua_Error error;
    if (!isUserType(L, index, "mg.Ref", &error)) {
        unsupported(kNotSupported);
        return nullptr;
    }
    return static_cast<mg::Ref*>(tolua_tousertype(L, index, nullptr));
}

// The object an element becomes, or null when it is skipped.
mg::Ref* readElement(lua_State* L, int index, int depth) {
    switch (lua_type(L, index)) {
        case LUA_TUSERDATA:
        case LUA_TLIGHTUSERDATA: return objectAt(L, index);
        // Numbers become __Double here, whereas arrayFromLuaArgs makes __Integer from them.
        case LUA_TSTRING: return mg::__String::create(stringAt(L, index));
        case LUA_TBOOLEAN: return mg::__Bool::create(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER: return mg::__Double::create(lua_tonumber(L, index));
        case LUA_TTABLE:
            // The nested table is checked at depth + 1 and its elements are read at that depth,
            // which keeps the count in step with readNestedTable.
            if (!canNest(L, depth + 1)) break;
            if (isArrayTable(L, index)) {
                auto* array = mg::__Array::createWithCapacity(static_cast<ssize_t>(lua_objlen(L, index)));
                readArrayElements(L, index, static_cast<int>(lua_objlen(L, index)), array, depth + 1);
                return array;
            }
            // An empty table fails the position-1 rule and comes here; the null result skips it
            // without a report.
            return readDictionary(L, index, depth + 1);
        default: break;
    }
    unsupported(kNotSupported);
    return nullptr;
}

// ---- plain lists ----

template <class T, class Accept, class Convert>
bool readList(lua_State* L, int index, std::vector<T>* out, const char* funcName, const char* message, Accept accept,
              Convert convert) {
    // std::abs(index) requires a positive index to name an existing slot and a negative one to
    // reach no deeper than the stack; a pseudo-index such as LUA_REGISTRYINDEX fails this check.
    if (!L || !out || lua_gettop(L) < std::abs(index) || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    const int n = static_cast<int>(lua_objlen(L, table));
    for (int i = 1; i <= n; ++i) {
        pushElement(L, table, i);
        // Rejected elements are reported and skipped, so later ones move down: {"a", {}, "b"} read
        // as strings gives ["a", "b"].
        if (accept(L))
            out->push_back(convert(L));
        else
            unsupported(message);
        lua_pop(L, 1);
    }
    return true;
}

// lua_isnumber also accepts numeric strings, so {"12"} read as ints gives 12.
bool isNumber(lua_State* L) { return lua_isnumber(L, -1) != 0; }

// ---- Value writers ----

bool pushValue(lua_State* L, const mg::Value& value);

void pushValueVector(lua_State* L, const mg::ValueVector& values) {
    lua_createtable(L, static_cast<int>(values.size()), 0);
    int position = 1;
    for (const mg::Value& value : values) {
        lua_pushnumber(L, position);
        // position advances only when setPushed reports success, so the element after a skipped
        // one takes the skipped one's position.
        if (conv::setPushed(L, [&] { return pushValue(L, value); })) ++position;
    }
}

template <class Map, class KeyText>
void pushValueMap(lua_State* L, const Map& values, KeyText keyText) {
    lua_createtable(L, 0, static_cast<int>(values.size()));
    for (const auto& entry : values) {
        // Int keys become decimal strings, so key 5 is stored under "5"; valueMapIntKeyFromLua
        // parses it back to 5.
        const std::string key = keyText(entry.first);
        lua_pushlstring(L, key.data(), key.size());
        // A value that cannot be pushed leaves its key out of the table.
        conv::setPushed(L, [&] { return pushValue(L, entry.second); });
    }
}

const std::string& sameText(const std::string& key) { return key; }
std::string decimalText(int key) { return std::to_string(key); }

// Pushes one Lua value; false (nothing pushed) for empty and byte values.
bool pushValue(lua_State* L, const mg::Value& value) {
    // Each level uses up to three slots: the table, a key and a value. These writers have no depth
    // counter, so nesting is bounded only by how far the stack can grow. A value that does not fit
    // is left out.
    if (!lua_checkstack(L, 3)) return false;
    switch (value.getType()) {
        case mg::Value::Type::INTEGER: lua_pushinteger(L, value.asInt()); return true;
        case mg::Value::Type::FLOAT:
        case mg::Value::Type::DOUBLE: lua_pushnumber(L, value.asDouble()); return true;
        case mg::Value::Type::BOOLEAN: lua_pushboolean(L, value.asBool()); return true;
        case mg::Value::Type::STRING: {
            const std::string text = value.asString();
            lua_pushlstring(L, text.data(), text.size());
            return true;
        }
        case mg::Value::Type::VECTOR: pushValueVector(L, value.asValueVector()); return true;
        case mg::Value::Type::MAP: pushValueMap(L, value.asValueMap(), sameText); return true;
        case mg::Value::Type::INT_KEY_MAP: pushValueMap(L, value.asIntKeyMap(), decimalText); return true;
        default: return false;
    }
}

// ---- __Array and __Dictionary writers ----

const char* const kWriteNotSupported = "the type isn't suppored.";

void pushArray(lua_State* L, mg::__Array* array, int depth);
void pushDictionary(lua_State* L, mg::__Dictionary* dictionary, int depth);

// Pushes one element of an old container; false (nothing pushed) when it is unsupported.
bool pushOldElement(lua_State* L, mg::Ref* element, int depth) {
    // A retain is added for each object handed to Lua this way. A wrapper that pushObjectOfOwnType
    // declines falls through to the conversions below.
    if (pushObjectOfOwnType(L, element)) {
        element->retain();
        return true;
    }
    if (auto* s = dynamic_cast<mg::__String*>(element)) {
        lua_pushlstring(L, s->_string.data(), s->_string.size());
        return true;
    }
    auto* dictionary = dynamic_cast<mg::__Dictionary*>(element);
    auto* array = dynamic_cast<mg::__Array*>(element);
    if (dictionary || array) {
        // Nested containers use the same depth rule as the readers; a container that is too deep
        // is reported and left out.
        if (!canNest(L, depth + 1)) {
            unsupported(kWriteNotSupported);
            return false;
        }
        if (dictionary)
            pushDictionary(L, dictionary, depth + 1);
        else
            pushArray(L, array, depth + 1);
        return true;
    }
    if (auto* d = dynamic_cast<mg::__Double*>(element)) {
        lua_pushnumber(L, d->getValue());
    } else if (auto* f = dynamic_cast<mg::__Float*>(element)) {
        lua_pushnumber(L, f->getValue());
    } else if (auto* i = dynamic_cast<mg::__Integer*>(element)) {
        lua_pushinteger(L, i->getValue());
    } else if (auto* b = dynamic_cast<mg::__Bool*>(element)) {
        lua_pushboolean(L, b->getValue());
    } else {
        unsupported(kWriteNotSupported);
        return false;
    }
    return true;
}

void pushArray(lua_State* L, mg::__Array* array, int depth) {
    lua_newtable(L);
    // A null array still pushes an empty table, so the caller always gets one value.
    if (!array) return;
    int position = 1;
    for (mg::Ref* element : *array) {
        // A null element ends the walk, so no element after it is pushed.
        if (!element) break;
        lua_pushnumber(L, position);
        if (conv::setPushed(L, [&] { return pushOldElement(L, element, depth); })) ++position;
    }
}

void pushDictionary(lua_State* L, mg::__Dictionary* dictionary, int depth) {
    lua_newtable(L);
    if (!dictionary) return;
    for (const auto& element : *dictionary) {
        if (!element.getObject()) break;
        lua_pushlstring(L, element.getStrKey().data(), element.getStrKey().size());
        conv::setPushed(L, [&] { return pushOldElement(L, element.getObject(), depth); });
    }
}

template <class T, class Push>
void pushList(lua_State* L, const std::vector<T>& values, Push push) {
    if (!L) return;
    lua_createtable(L, static_cast<int>(values.size()), 0);
    int position = 1;
    for (const T& value : values) {
        // Positions count every value, since each push always succeeds; rawset skips metamethods.
        lua_pushnumber(L, position++);
        push(L, value);
        lua_rawset(L, -3);
    }
}

}  // namespace

// Returns true whenever L and out are given. A table that is too deep, or a value of another type,
// leaves *out unchanged.
bool valueFromLua(lua_State* L, int index, mg::Value* out, const char*) {
    if (!L || !out) return false;
    // Absolute, because the readers push values and would shift a relative index.
    const int at = conv::absoluteIndex(L, index);
    mg::Value value;
    switch (lua_type(L, at)) {
        case LUA_TTABLE:
            if (readNestedTable(L, at, &value, 0)) *out = std::move(value);
            break;
        case LUA_TSTRING:
        case LUA_TBOOLEAN:
        case LUA_TNUMBER:
            readValue(L, at, out, 0);
            break;
        default: break;
    }
    return true;
}

// out is appended to, not cleared; the top table itself skips the depth check, and its nested
// tables are read at depth 1.
bool valueVectorFromLua(lua_State* L, int index, mg::ValueVector* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    readValueVector(L, conv::absoluteIndex(L, index), out, 0);
    return true;
}

bool valueMapFromLua(lua_State* L, int index, mg::ValueMap* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    readValueMap(L, conv::absoluteIndex(L, index), out, 0);
    return true;
}

bool valueMapIntKeyFromLua(lua_State* L, int index, mg::ValueMapIntKey* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    readValueMapIntKey(L, conv::absoluteIndex(L, index), out, 0);
    return true;
}

bool arrayFromLua(lua_State* L, int index, mg::__Array** out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    const int n = static_cast<int>(lua_objlen(L, table));
    // A table whose t[1] is nil, such as {x=1}, has length 0 and returns true with *out untouched.
    if (n == 0) return true;
    auto* array = mg::__Array::createWithCapacity(n);
    if (!array) return false;
    readArrayElements(L, table, n, array, 0);
    *out = array;
    return true;
}

bool dictionaryFromLua(lua_State* L, int index, mg::__Dictionary** out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    *out = readDictionary(L, conv::absoluteIndex(L, index), 0);
    return true;
}

bool stringListFromLua(lua_State* L, int index, std::vector<std::string>* out, const char* funcName) {
    return readList(
        L, index, out, funcName, "string type is needed", [](lua_State* S) { return lua_isstring(S, -1) != 0; },
        [](lua_State* S) { return stringAt(S, -1); });
}

bool intListFromLua(lua_State* L, int index, std::vector<int>* out, const char* funcName) {
    return readList(L, index, out, funcName, "int type is needed", isNumber,
                    [](lua_State* S) { return conv::toInt32(lua_tonumber(S, -1)); });
}

bool floatListFromLua(lua_State* L, int index, std::vector<float>* out, const char* funcName) {
    return readList(L, index, out, funcName, "float type is needed", isNumber,
                    [](lua_State* S) { return conv::toFloat(lua_tonumber(S, -1)); });
}

bool ushortListFromLua(lua_State* L, int index, std::vector<unsigned short>* out, const char* funcName) {
    return readList(L, index, out, funcName, "unsigned short type is needed", isNumber,
                    [](lua_State* S) { return static_cast<unsigned short>(conv::toUInt16(lua_tonumber(S, -1))); });
}

// Reads stack positions 2 through argc + 1 and leaves position 1 unread. out is appended to, and
// values with no Value form are reported and skipped.
bool valueVectorFromLuaArgs(lua_State* L, int argc, mg::ValueVector* out) {
    if (!L || !out || argc <= 0) return false;
    for (int position = 2; position <= argc + 1; ++position) {
        mg::Value value;
        if (readValue(L, position, &value, 0)) out->push_back(std::move(value));
    }
    return true;
}

bool arrayFromLuaArgs(lua_State* L, int argc, mg::__Array** out) {
    if (!L || !out || argc <= 0) return false;
    // *out is set before the loop, so when an argument fails, the caller holds the partly filled
    // array and false is returned.
    auto* array = mg::__Array::create();
    *out = array;
    for (int position = 2; position <= argc + 1; ++position) {
        switch (lua_type(L, position)) {
            case LUA_TNUMBER: array->addObject(mg::__Integer::create(conv::toInt32(lua_tonumber(L, position)))); break;
            case LUA_TSTRING: array->addObject(mg::__String::create(stringAt(L, position))); break;
            case LUA_TUSERDATA:
            case LUA_TLIGHTUSERDATA: {
                tolua_Error error;
                if (!isUserType(L, position, "mg.Ref", &error)) {
                    reportConversionError(L, "#ferror:", &error, "");
                    return false;
                }
                if (auto* object = static_cast<mg::Ref*>(tolua_tousertype(L, position, nullptr)))
                    array->addObject(object);
                break;
            }
            // Booleans, tables, nil and functions are skipped silently.
            default: break;
        }
    }
    return true;
}

void valueToLua(lua_State* L, const mg::Value& value) {
    if (!L) return;
    // BYTE is handled only at this top level; a byte nested inside a vector or map is left out by
    // pushValue.
    if (value.getType() == mg::Value::Type::BYTE)
        lua_pushinteger(L, value.asByte());
    else if (!pushValue(L, value))
        lua_pushnil(L);
}

void valueVectorToLua(lua_State* L, const mg::ValueVector& values) {
    if (L) pushValueVector(L, values);
}

void valueMapToLua(lua_State* L, const mg::ValueMap& values) {
    if (L) pushValueMap(L, values, sameText);
}

void valueMapIntKeyToLua(lua_State* L, const mg::ValueMapIntKey& values) {
    // Keys reach Lua as decimal strings, not numbers.
    if (L) pushValueMap(L, values, decimalText);
}

void arrayToLua(lua_State* L, mg::__Array* array) {
    // A null array still pushes an empty table.
    if (L) pushArray(L, array, 0);
}

void dictionaryToLua(lua_State* L, mg::__Dictionary* dictionary) {
    if (L) pushDictionary(L, dictionary, 0);
}

void stringListToLua(lua_State* L, const std::vector<std::string>& values) {
    // Every string keeps its zero bytes, because its length is passed along with its data.
    pushList(L, values, [](lua_State* S, const std::string& v) { lua_pushlstring(S, v.data(), v.size()); });
}

void intListToLua(lua_State* L, const std::vector<int>& values) {
    pushList(L, values, [](lua_State* S, int v) { lua_pushnumber(S, v); });
}

void floatListToLua(lua_State* L, const std::vector<float>& values) {
    pushList(L, values, [](lua_State* S, float v) { lua_pushnumber(S, v); });
}

void ushortListToLua(lua_State* L, const std::vector<unsigned short>& values) {
    pushList(L, values, [](lua_State* S, unsigned short v) { lua_pushnumber(S, v); });
}
