/*
 * Declares LuaValue, a kind tag plus a union payload, and the map and list containers that hold
 * nested values. Numbers and booleans sit in the union itself. Texts, maps, lists and objects are
 * reached through pointers, and an object's type name is kept in a separate owned string.
 */
#pragma once
#include <list>
#include <map>
#include <string>

namespace mg {
class Ref;
class LuaValue;

using LuaValueMap = std::map<std::string, LuaValue>;
using LuaValueList = std::list<LuaValue>;

// The kind says which union member is live.
enum class LuaValueKind : int {
    Int = 0,
    Float = 1,
    Boolean = 2,
    String = 3,
    Map = 4,
    List = 5,
    Object = 6,
};

// A tagged value that native code builds for Lua. A value owns what it holds:
// copies are deep, and an Object value keeps one reference on its object.
class LuaValue {
public:
    static LuaValue makeInt(int value);
    static LuaValue makeFloat(float value);
    static LuaValue makeBool(bool value);
    static LuaValue makeText(const char* text);  // null counts as ""
    static LuaValue makeText(const std::string& text);
    static LuaValue makeMap(const LuaValueMap& map);
    static LuaValue makeList(const LuaValueList& list);
    static LuaValue makeObject(Ref* object, const char* typeName);
    static LuaValue makeObject(Ref* object, const std::string& typeName);

    // Int 0 is the default, and it is also the state that reset and moves leave behind.
    LuaValue() { _payload.intValue = 0; }
    LuaValue(const LuaValue& other) { copyFrom(other); }
    LuaValue(LuaValue&& other) noexcept;
    LuaValue& operator=(const LuaValue& other);
    LuaValue& operator=(LuaValue&& other) noexcept;
    ~LuaValue();

    // No accessor checks the kind: each reads its union member as it is. A caller must match
    // getKind first, because textValue, mapValue, listValue and objectTypeName dereference
    // pointers that only their own kinds set.
    LuaValueKind getKind() const { return _kind; }
    int intValue() const { return _payload.intValue; }
    float floatValue() const { return _payload.floatValue; }
    bool boolValue() const { return _payload.boolValue; }
    const std::string& textValue() const { return *_payload.text; }
    const LuaValueMap& mapValue() const { return *_payload.map; }
    const LuaValueList& listValue() const { return *_payload.list; }
    Ref* objectValue() const { return _payload.object; }
    const std::string& objectTypeName() const { return *_typeName; }

private:
    void copyFrom(const LuaValue& other);
    void reset();

    union {
        int intValue;
        float floatValue;
        bool boolValue;
        std::string* text;
        LuaValueMap* map;
        LuaValueList* list;
        Ref* object;
    } _payload;
    LuaValueKind _kind = LuaValueKind::Int;
    // Set only for Object values and null for every other kind.
    std::string* _typeName = nullptr;
};

}  // namespace mg
