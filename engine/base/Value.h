#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace mg {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// A variant of the engine's plain values: scalars, text, and vectors and maps
// of values. The as...() accessors convert between the scalar kinds.
class Value {
public:
    enum class Type {
        NONE = 0,
        BYTE,
        INTEGER,
        FLOAT,
        DOUBLE,
        BOOLEAN,
        STRING,
        VECTOR,
        MAP,
        INT_KEY_MAP,
    };

    static const Value Null;

    Value() = default;
    explicit Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
    explicit Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
    explicit Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
    explicit Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
    explicit Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(std::string&& v);
    explicit Value(const ValueVector& v);
    explicit Value(ValueVector&& v);
    explicit Value(const ValueMap& v);
    explicit Value(ValueMap&& v);
    explicit Value(const ValueMapIntKey& v);
    explicit Value(ValueMapIntKey&& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value() { clear(); }

    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    bool operator==(const Value& v) const;
    bool operator!=(const Value& v) const { return !(*this == v); }

    unsigned char asByte() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // The container accessors expect a value of that kind; on any other kind
    // the const forms give an empty container and the others assert and turn
    // the value into an empty container of the kind asked for.
    ValueVector& asValueVector();
    const ValueVector& asValueVector() const;
    ValueMap& asValueMap();
    const ValueMap& asValueMap() const;
    ValueMapIntKey& asIntKeyMap();
    const ValueMapIntKey& asIntKeyMap() const;

    bool isNull() const { return _type == Type::NONE; }
    Type getType() const { return _type; }
    void clear();

private:
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    union {
        unsigned char byteVal;
        int intVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        std::string* strVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        ValueMapIntKey* intKeyMapVal;
    } _field{};
    Type _type = Type::NONE;
};

// The value under key, or Value::Null when the map has none.
const Value& valueAt(const ValueMap& map, const std::string& key);

}  // namespace mg
