/*
 * Reads typed members of a rapidjson object through setter callbacks, sharing one error string by
 * reference with every other reader made on the same string. Each read goes through find, which
 * returns nothing once the error is set or when the key is absent. When the member has the wrong
 * type, find also writes the error. A setter is called only with a value of the right type and
 * range. eachJsonObject walks an array of objects with a fresh reader per element on the same
 * error.
 */
#pragma once
#include <rapidjson/document.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace mgstudio {

// Reads the members of one JSON object; the first wrong member is kept as the
// error, and reads after it change nothing.
class JsonMembers {
public:
    JsonMembers(const rapidjson::Value& object, std::string& error) : _object(object), _error(error) {}

    template <class Set>
    void number(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsNumber, "a number")) {
            const double d = v->GetDouble();
            // Numbers beyond the range of a float are refused rather than turned into infinity:
            // 1e39 fails, while -3.4e38 is kept.
            if (std::fabs(d) <= FLT_MAX)
                set(static_cast<float>(d));
            else
                fail(key, "a number within the range of a float");
        }
    }
    template <class Set>
    void integer(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsInt, "an integer")) set(v->GetInt());
    }
    template <class Set>
    void unsignedInteger(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsUint, "an integer from 0")) set(v->GetUint());
    }
    template <class Set>
    void byte(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsUint, "an integer from 0 to 255")) {
            // A negative value already fails the IsUint test in find, with the same message; this
            // check catches 256 and above.
            if (v->GetUint() <= 255)
                set(static_cast<uint8_t>(v->GetUint()));
            else
                fail(key, "an integer from 0 to 255");
        }
    }
    template <class Set>
    void boolean(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsBool, "true or false")) set(v->GetBool());
    }
    template <class Set>
    void string(const char* key, Set set) {
        if (const rapidjson::Value* v = find(key, &rapidjson::Value::IsString, "a string"))
            set(std::string(v->GetString(), v->GetStringLength()));
    }
    const rapidjson::Value* object(const char* key) { return find(key, &rapidjson::Value::IsObject, "an object"); }
    const rapidjson::Value* array(const char* key) { return find(key, &rapidjson::Value::IsArray, "an array"); }
    bool ok() const { return _error.empty(); }

private:
    const rapidjson::Value* find(const char* key, bool (rapidjson::Value::*is)() const, const char* what) {
        if (!ok()) return nullptr;
        auto it = _object.FindMember(key);
        // An absent member is no error: the setter is not called and the caller's value stays.
        if (it == _object.MemberEnd()) return nullptr;
        if (!(it->value.*is)()) {
            fail(key, what);
            return nullptr;
        }
        return &it->value;
    }
    // For key "tag" and what "an integer", the error reads "tag" must be an integer, with the
    // quotes around the key.
    void fail(const char* key, const char* what) { _error = std::string("\"") + key + "\" must be " + what; }

    const rapidjson::Value& _object;
    std::string& _error;
};

// Calls read with the members of each object of the array under key, in
// order; an element that is no object, or an error, stops.
template <class Read>
void eachJsonObject(JsonMembers& m, const char* key, std::string& error, Read read) {
    const rapidjson::Value* list = m.array(key);
    if (!list) return;
    for (const rapidjson::Value& item : list->GetArray()) {
        // read may set the shared error through its own reads; the loop then stops before the next
        // element.
        if (!error.empty()) return;
        if (!item.IsObject()) {
            error = std::string("\"") + key + "\" must hold objects";
            return;
        }
        JsonMembers members(item, error);
        read(members);
    }
}

}  // namespace mgstudio
