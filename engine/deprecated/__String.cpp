/*
 * Builds autoreleased reference-counted strings from text, raw bytes, a printf-style format or a
 * file's contents, and reads the held text back as numbers, a flag or a comparison. Each factory
 * returns an object that is already autoreleased, so a caller that keeps one must retain it.
 */
#include "engine/deprecated/__String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/platform/FileUtils.h"

namespace mg {

__String* __String::create(const std::string& text) {
    auto* s = new __String(text);
    s->autorelease();
    return s;
}

__String* __String::createWithData(const unsigned char* data, size_t length) {
    auto* s = new __String();
    // Null data or a zero length leaves the string empty; otherwise exactly length bytes are
    // copied, embedded zero bytes included.
    if (data && length > 0) s->_string.assign(reinterpret_cast<const char*>(data), length);
    s->autorelease();
    return s;
}

__String* __String::createWithFormat(const char* format, ...) {
    auto* s = new __String();
    va_list args;
    va_start(args, format);
    // The list is copied before the measuring pass, because a va_list that vsnprintf has consumed
    // cannot be read again; the copy feeds the writing pass.
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        // One extra byte is made for the terminator vsnprintf writes, and it is trimmed off
        // afterwards: "%d" with 42 measures 2, writes 3 bytes and keeps 2. A zero or negative
        // count leaves the string empty.
        s->_string.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&s->_string[0], s->_string.size(), format, again);
        s->_string.resize(static_cast<size_t>(n));
    }
    va_end(again);
    s->autorelease();
    return s;
}

__String* __String::createWithContentsOfFile(const std::string& filename) {
    auto* files = FileUtils::getInstance();
    // The existence test uses the resolved full path, while the read is given the name as passed.
    if (!files->isFileExist(files->fullPathForFilename(filename))) return nullptr;
    return create(files->getStringFromFile(filename));
}

int __String::intValue() const { return std::atoi(_string.c_str()); }
unsigned int __String::uintValue() const { return static_cast<unsigned int>(std::atoi(_string.c_str())); }
float __String::floatValue() const { return static_cast<float>(std::atof(_string.c_str())); }
double __String::doubleValue() const { return std::atof(_string.c_str()); }

bool __String::boolValue() const { return !_string.empty() && _string != "0" && _string != "false"; }

// A null argument compares as the empty string, so any non-empty text compares greater than it.
int __String::compare(const char* text) const { return std::strcmp(getCString(), text ? text : ""); }

bool __String::isEqual(const Ref* object) const {
    // Only another __String with the same characters counts as equal; a null object or any other
    // Ref type gives false.
    auto* other = dynamic_cast<const __String*>(object);
    return other && other->_string == _string;
}

}  // namespace mg
