/*
 * Builds and frees the tagged values that native code hands to Lua. Each factory starts from a
 * default Int 0 value and then sets the kind and payload. Text, map, list and type-name payloads
 * are heap copies that the value owns, and an object gets one retain. Copying goes through
 * copyFrom, which duplicates those heap parts and retains the object again. Moving takes the
 * pointers and leaves the source as Int 0, so its reset frees nothing. reset is the one place that
 * frees owned parts and releases the object, for assignment and the destructor alike.
 */
#include "scripting/core/LuaValue.h"

#include "engine/base/LoggedAssertions.h"
#include "engine/base/Ref.h"

namespace mg {

// No kind is set here: the Int kind from the member initializer already applies.
LuaValue LuaValue::makeInt(int value) {
    LuaValue v;
    v._payload.intValue = value;
    return v;
}

LuaValue LuaValue::makeFloat(float value) {
    LuaValue v;
    v._kind = LuaValueKind::Float;
    v._payload.floatValue = value;
    return v;
}

LuaValue LuaValue::makeBool(bool value) {
    LuaValue v;
    v._kind = LuaValueKind::Boolean;
    v._payload.boolValue = value;
    return v;
}

LuaValue LuaValue::makeText(const char* text) { return makeText(std::string(text ? text : "")); }

LuaValue LuaValue::makeText(const std::string& text) {
    LuaValue v;
    v._kind = LuaValueKind::String;
    v._payload.text = new std::string(text);
    return v;
}

LuaValue LuaValue::makeMap(const LuaValueMap& map) {
    LuaValue v;
    v._kind = LuaValueKind::Map;
    v._payload.map = new LuaValueMap(map);
    return v;
}

LuaValue LuaValue::makeList(const LuaValueList& list) {
    LuaValue v;
    v._kind = LuaValueKind::List;
    v._payload.list = new LuaValueList(list);
    return v;
}

LuaValue LuaValue::makeObject(Ref* object, const char* typeName) {
    LuaValue v;
    v._kind = LuaValueKind::Object;
    v._payload.object = object;
    // This is the value's own reference, which reset gives back. The type name is copied, so the
    // caller's text need not outlive the value.
    object->retain();
    v._typeName = new std::string(typeName);
    return v;
}

LuaValue LuaValue::makeObject(Ref* object, const std::string& typeName) {
    return makeObject(object, typeName.c_str());
}

LuaValue::LuaValue(LuaValue&& other) noexcept
    : _payload(other._payload), _kind(other._kind), _typeName(other._typeName) {
    // The source becomes Int 0 with no type name, so its destructor frees or releases nothing a
    // second time.
    other._kind = LuaValueKind::Int;
    other._payload.intValue = 0;
    other._typeName = nullptr;
}

LuaValue& LuaValue::operator=(const LuaValue& other) {
    if (this != &other) {
        // reset frees the old payload before copyFrom overwrites the pointers. The self-check
        // stops reset from freeing what copyFrom would then copy.
        reset();
        copyFrom(other);
    }
    return *this;
}

LuaValue& LuaValue::operator=(LuaValue&& other) noexcept {
    if (this != &other) {
        reset();
        _payload = other._payload;
        _kind = other._kind;
        _typeName = other._typeName;
        other._kind = LuaValueKind::Int;
        other._payload.intValue = 0;
        other._typeName = nullptr;
    }
    return *this;
}

LuaValue::~LuaValue() { reset(); }

void LuaValue::copyFrom(const LuaValue& other) {
    _kind = other._kind;
    // Copying the whole union is all Int, Float and Boolean need. The cases below replace the
    // copied pointers with fresh copies of their own.
    _payload = other._payload;
    _typeName = nullptr;
    switch (_kind) {
        case LuaValueKind::String: _payload.text = new std::string(*other._payload.text); break;
        case LuaValueKind::Map: _payload.map = new LuaValueMap(*other._payload.map); break;
        case LuaValueKind::List: _payload.list = new LuaValueList(*other._payload.list); break;
        case LuaValueKind::Object:
            // The union copy already put other's object pointer here, so retaining it gives this
            // value its own reference.
            _payload.object->retain();
            _typeName = new std::string(*other._typeName);
            break;
        default: break;
    }
}

void LuaValue::reset() {
    switch (_kind) {
        case LuaValueKind::String: delete _payload.text; break;
        case LuaValueKind::Map: delete _payload.map; break;
        case LuaValueKind::List: delete _payload.list; break;
        case LuaValueKind::Object: {
            // Also run by the destructor: a refused release is logged.
            LoggedAssertions logged;
            _payload.object->release();
            delete _typeName;
            break;
        }
        default: break;
    }
    // Leaving Int 0 makes a later reset, such as the destructor's after an assignment, do nothing.
    _kind = LuaValueKind::Int;
    _payload.intValue = 0;
    _typeName = nullptr;
}

}  // namespace mg
