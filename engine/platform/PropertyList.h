#pragma once
#include <string>

#include "engine/base/Value.h"

namespace mg {

// XML property lists: a <plist> whose root is a <dict> (a value map) or an
// <array> (a value vector). Keys and strings are text, <integer> becomes an
// integer value, <real> a double, <true/> and <false/> booleans; nested
// <dict> and <array> elements become nested maps and vectors.
class PropertyList {
public:
    // The root dictionary of size bytes of XML; empty when the text is no
    // property list or its root is not a dictionary.
    static ValueMap readMap(const char* xml, size_t size);
    // The root array; empty when the text is no property list or its root is
    // not an array.
    static ValueVector readVector(const char* xml, size_t size);

    // The XML text of a property list whose root is the value (a map or a
    // vector). Empty values are left out; an integer-keyed map is written as
    // a dictionary with the keys' decimal text.
    static std::string write(const Value& root);
};

}  // namespace mg
