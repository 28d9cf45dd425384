/*
 * Value is a tagged union: scalars sit in _field itself, while a string, vector or map lives on
 * the heap, owned by the value. The constructors and copyFrom allocate it, moveFrom hands the
 * pointer over, and clear frees it. Each as* reads across types, converting where it can, else
 * giving zero, false, empty text or a shared empty container.
 */
#include "engine/base/Value.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/base/Macros.h"

namespace mg {

// Returned by reference for a missing key; find never inserts, so the map is left unchanged.
const Value Value::Null;

const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

namespace {
// Truncates toward zero; NaN and values outside int's range give 0.
int toInt(double v) {
    // The negated test also catches NaN, for which both comparisons are false; bounds one past
    // int's range keep the cast defined, so 2147483647.9 gives 2147483647 while 2147483648.0 gives
    // 0.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

// Static, so the references the const accessors return for a value of another type stay valid
// after the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;

template <class T>
std::string numberText(T v, int precision) {
    std::ostringstream out;
    // std::fixed means precision digits after the point: float 1.5 reads "1.5000000" and double
    // 0.1 reads "0.1000000000000000".
    out << std::fixed << std::setprecision(precision) << v;
    return out.str();
}
}  // namespace

// A null pointer is stored as an empty string.
Value::Value(const char* v) : _type(Type::STRING) { _field.strVal = new std::string(v ? v : ""); }
Value::Value(const std::string& v) : _type(Type::STRING) { _field.strVal = new std::string(v); }
Value::Value(std::string&& v) : _type(Type::STRING) { _field.strVal = new std::string(std::move(v)); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
Value::Value(ValueVector&& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) { _field.intKeyMapVal = new ValueMapIntKey(v); }
Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP) {
    _field.intKeyMapVal = new ValueMapIntKey(std::move(v));
}

Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept { moveFrom(other); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying before clear keeps this right when other lives inside this value, say as an
        // element of its vector, which clear would free; a copy that throws also leaves this
        // unchanged.
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        clear();
        moveFrom(other);
    }
    return *this;
}

void Value::copyFrom(const Value& other) {
    _type = other._type;
    switch (_type) {
        case Type::STRING: _field.strVal = new std::string(*other._field.strVal); break;
        case Type::VECTOR: _field.vectorVal = new ValueVector(*other._field.vectorVal); break;
        case Type::MAP: _field.mapVal = new ValueMap(*other._field.mapVal); break;
        case Type::INT_KEY_MAP: _field.intKeyMapVal = new ValueMapIntKey(*other._field.intKeyMapVal); break;
        // Scalars are copied as the raw union.
        default: _field = other._field; break;
    }
}

void Value::moveFrom(Value& other) noexcept {
    _type = other._type;
    // The whole union is copied, taking over any heap pointer; setting other to NONE keeps its
    // clear from freeing that pointer.
    _field = other._field;
    other._type = Type::NONE;
    other._field.strVal = nullptr;
}

void Value::clear() {
    switch (_type) {
        case Type::STRING: delete _field.strVal; break;
        case Type::VECTOR: delete _field.vectorVal; break;
        case Type::MAP: delete _field.mapVal; break;
        case Type::INT_KEY_MAP: delete _field.intKeyMapVal; break;
        default: break;
    }
    _type = Type::NONE;
    // Leaving the value NONE means a second clear or a later copyFrom finds nothing to free.
    _field.strVal = nullptr;
}

bool Value::operator==(const Value& v) const {
    // Types must match exactly, so INTEGER 1 and DOUBLE 1.0 are unequal, and a NaN float equals
    // only the same object.
    if (this == &v) return true;
    if (v._type != _type) return false;
    switch (_type) {
        case Type::NONE: return true;
        case Type::BYTE: return _field.byteVal == v._field.byteVal;
        case Type::INTEGER: return _field.intVal == v._field.intVal;
        case Type::FLOAT: return _field.floatVal == v._field.floatVal;
        case Type::DOUBLE: return _field.doubleVal == v._field.doubleVal;
        case Type::BOOLEAN: return _field.boolVal == v._field.boolVal;
        case Type::STRING: return *_field.strVal == *v._field.strVal;
        case Type::VECTOR: return *_field.vectorVal == *v._field.vectorVal;
        case Type::MAP: return *_field.mapVal == *v._field.mapVal;
        case Type::INT_KEY_MAP: return *_field.intKeyMapVal == *v._field.intKeyMapVal;
    }
    // Reached only for a type none of the cases lists.
    return false;
}

// Goes through asInt and keeps the low byte: 300 gives 44 and a double 2.7 gives 2.
unsigned char Value::asByte() const { return static_cast<unsigned char>(asInt()); }

int Value::asInt() const {
    switch (_type) {
        case Type::BYTE: return _field.byteVal;
        case Type::INTEGER: return _field.intVal;
        case Type::FLOAT: return toInt(_field.floatVal);
        case Type::DOUBLE: return toInt(_field.doubleVal);
        case Type::BOOLEAN: return _field.boolVal ? 1 : 0;
        // atoi reads a leading number and gives 0 when there is none: "12abc" gives 12, "abc"
        // gives 0.
        case Type::STRING: return std::atoi(_field.strVal->c_str());
        default: return 0;
    }
}

float Value::asFloat() const {
    // A FLOAT is returned as stored; every other type goes through asDouble and is narrowed.
    if (_type == Type::FLOAT) return _field.floatVal;
    return static_cast<float>(asDouble());
}

double Value::asDouble() const {
    switch (_type) {
        case Type::BYTE: return _field.byteVal;
        case Type::INTEGER: return _field.intVal;
        case Type::FLOAT: return _field.floatVal;
        case Type::DOUBLE: return _field.doubleVal;
        case Type::BOOLEAN: return _field.boolVal ? 1.0 : 0.0;
        case Type::STRING: return std::atof(_field.strVal->c_str());
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BYTE: return _field.byteVal != 0;
        case Type::INTEGER: return _field.intVal != 0;
        case Type::FLOAT: return _field.floatVal != 0.0f;
        case Type::DOUBLE: return _field.doubleVal != 0.0;
        case Type::BOOLEAN: return _field.boolVal;
        // Only the exact texts "0" and "false" read as false, so "", "no" and "FALSE" all read
        // true.
        case Type::STRING: return *_field.strVal != "0" && *_field.strVal != "false";
        default: return false;
    }
}

std::string Value::asString() const {
    switch (_type) {
        case Type::BYTE: return std::to_string(_field.byteVal);
        case Type::INTEGER: return std::to_string(_field.intVal);
        case Type::FLOAT: return numberText(_field.floatVal, 7);
        case Type::DOUBLE: return numberText(_field.doubleVal, 16);
        case Type::BOOLEAN: return _field.boolVal ? "true" : "false";
        case Type::STRING: return *_field.strVal;
        default: return std::string();
    }
}

ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        // When the assertion returns, the old content is discarded and the value becomes an empty
        // vector, so the returned reference is always to a vector this value owns.
        MG_ASSERT(false, "The value type isn't Type::VECTOR");
        *this = Value(ValueVector());
    }
    return *_field.vectorVal;
}

// The const version never changes the value: a value of another type gives the shared empty
// vector.
const ValueVector& Value::asValueVector() const { return _type == Type::VECTOR ? *_field.vectorVal : kEmptyVector; }

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        // As for vectors, a value of another type is replaced by an empty map.
        MG_ASSERT(false, "The value type isn't Type::MAP");
        *this = Value(ValueMap());
    }
    return *_field.mapVal;
}

const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : kEmptyMap; }

ValueMapIntKey& Value::asIntKeyMap() {
    if (_type != Type::INT_KEY_MAP) {
        // A value of another type is replaced by an empty map with int keys.
        MG_ASSERT(false, "The value type isn't Type::INT_KEY_MAP");
        *this = Value(ValueMapIntKey());
    }
    return *_field.intKeyMapVal;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    // A value of another type gives the shared empty map and stays as it is.
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : kEmptyIntKeyMap;
}

}  // namespace mg
