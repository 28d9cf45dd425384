#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace mg {

// A reference-counted string, for the old containers.
class __String : public Ref {
public:
    __String() = default;
    explicit __String(const char* text) : _string(text ? text : "") {}
    explicit __String(std::string text) : _string(std::move(text)) {}

    static __String* create(const std::string& text);
    static __String* createWithData(const unsigned char* data, size_t length);
    static __String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The file's text through the file utilities; null when the file is not there.
    static __String* createWithContentsOfFile(const std::string& filename);

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false".
    bool boolValue() const;
    const char* getCString() const { return _string.c_str(); }
    int length() const { return static_cast<int>(_string.length()); }
    int compare(const char* text) const;
    void append(const std::string& text) { _string.append(text); }
    bool isEqual(const Ref* object) const;

    std::string _string;
};

}  // namespace mg
