/*
 * Implements the old reference-counted array over a vector of raw pointers, and turns
 * property-list values into old container objects. Every path that stores an object retains it
 * once, and each removal releases it unless the caller passes false, which hands that reference to
 * the caller. Index checks go through validIndex, and a failed guard returns early, with null
 * where a pointer is expected. Lookups by object compare pointers, not contents.
 */
#include "engine/deprecated/__Array.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/Value.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/deprecated/__String.h"
#include "engine/platform/FileUtils.h"

namespace mg {

namespace {

// Declared ahead because objectOf and arrayOf call each other for nested values.
__Array* arrayOf(const ValueVector& values);

// Vectors become __Array, maps become __Dictionary with the same keys, and any other value becomes
// a __String of the text asString gives.
Ref* objectOf(const Value& value) {
    switch (value.getType()) {
    case Value::Type::VECTOR:
        return arrayOf(value.asValueVector());
    case Value::Type::MAP: {
        auto* dictionary = __Dictionary::create();
        for (const auto& entry : value.asValueMap()) dictionary->setObject(objectOf(entry.second), entry.first);
        return dictionary;
    }
    default:
        return __String::create(value.asString());
    }
}

__Array* arrayOf(const ValueVector& values) {
    auto* array = __Array::createWithCapacity(static_cast<ssize_t>(values.size()));
    for (const auto& value : values) array->addObject(objectOf(value));
    return array;
}

}  // namespace

__Array* __Array::create() {
    auto* array = new __Array();
    array->autorelease();
    return array;
}

__Array* __Array::createWithObject(Ref* object) {
    auto* array = create();
    array->addObject(object);
    return array;
}

__Array* __Array::createWithArray(__Array* other) {
    auto* array = create();
    array->addObjectsFromArray(other);
    return array;
}

__Array* __Array::createWithCapacity(ssize_t capacity) {
    MG_ASSERT_RETURN(capacity >= 0 && capacity <= kMaxCapacity, "Invalid capacity", nullptr);
    auto* array = create();
    array->_data.reserve(static_cast<size_t>(capacity));
    return array;
}

__Array* __Array::createWithContentsOfFile(const std::string& fileName) {
    auto* files = FileUtils::getInstance();
    // Checked first so that a missing file gives null rather than an empty array.
    if (!files->isFileExist(files->fullPathForFilename(fileName))) return nullptr;
    return arrayOf(files->getValueVectorFromFile(fileName));
}

__Array::~__Array() { removeAllObjects(); }

ssize_t __Array::getIndexOfObject(Ref* object) const {
    auto it = std::find(_data.begin(), _data.end(), object);
    return it == _data.end() ? kInvalidIndex : it - _data.begin();
}

Ref* __Array::getObjectAtIndex(ssize_t index) const {
    MG_ASSERT_RETURN(validIndex(index), "index out of range in getObjectAtIndex()", nullptr);
    return _data[static_cast<size_t>(index)];
}

Ref* __Array::getRandomObject() const {
    if (_data.empty()) return nullptr;
    // The empty check above keeps the divisor nonzero, and the modulo keeps the index in range.
    return _data[static_cast<size_t>(std::rand()) % _data.size()];
}

// Equal means the same pointers in the same order, so two arrays of distinct but equal-valued
// objects differ.
bool __Array::isEqualToArray(__Array* other) const { return other && other->_data == _data; }

void __Array::addObject(Ref* object) {
    MG_ASSERT_RETURN(object != nullptr, "Invalid parameter!");
    object->retain();
    _data.push_back(object);
}

void __Array::addObjectsFromArray(__Array* other) {
    // Adding an array to itself walks a copy, because push_back may reallocate _data mid-loop.
    // [A,B] becomes [A,B,A,B], with A and B each retained once more.
    if (!other || other == this) {
        if (other == this) {
            std::vector<Ref*> copy(_data);
            for (Ref* object : copy) addObject(object);
        }
        return;
    }
    for (Ref* object : other->_data) addObject(object);
}

void __Array::insertObject(Ref* object, ssize_t index) {
    MG_ASSERT_RETURN(object != nullptr, "Invalid parameter!");
    // index may equal count(), which appends.
    MG_ASSERT_RETURN(index >= 0 && index <= count(), "Invalid index. Out of bounds");
    object->retain();
    _data.insert(_data.begin() + index, object);
}

void __Array::setObject(Ref* object, ssize_t index) { replaceObjectAtIndex(index, object, true); }

void __Array::removeLastObject(bool releaseObj) {
    MG_ASSERT_RETURN(!_data.empty(), "no objects added");
    Ref* last = _data.back();
    _data.pop_back();
    if (releaseObj) last->release();
}

void __Array::removeObject(Ref* object, bool releaseObj) {
    ssize_t index = getIndexOfObject(object);
    if (index != kInvalidIndex) removeObjectAtIndex(index, releaseObj);
}

void __Array::removeObjectAtIndex(ssize_t index, bool releaseObj) {
    MG_ASSERT_RETURN(validIndex(index), "Invalid index. Out of bounds");
    Ref* object = _data[static_cast<size_t>(index)];
    _data.erase(_data.begin() + index);
    if (releaseObj) object->release();
}

void __Array::removeObjectsInArray(__Array* other) {
    if (!other) return;
    RefHold hold(this);  // an object removed may be this array's last owner
    // Copied because other may be this array, whose _data removeObject erases while the loop would
    // walk it; each pass removes only the first match of its pointer.
    std::vector<Ref*> removing(other->_data);
    for (Ref* object : removing) removeObject(object);
}

void __Array::removeAllObjects() {
    // _data is emptied before any release, so code that a release runs sees an empty array instead
    // of stale entries.
    std::vector<Ref*> held;
    held.swap(_data);
    for (Ref* object : held) object->release();
}

void __Array::fastRemoveObject(Ref* object) {
    ssize_t index = getIndexOfObject(object);
    if (index != kInvalidIndex) fastRemoveObjectAtIndex(index);
}

void __Array::fastRemoveObjectAtIndex(ssize_t index) {
    MG_ASSERT_RETURN(validIndex(index), "Invalid index. Out of bounds");
    Ref* object = _data[static_cast<size_t>(index)];
    // The last pointer fills the hole, so order is lost: removing index 1 from [A,B,C,D] gives
    // [A,D,C]. The removed object is always released.
    _data[static_cast<size_t>(index)] = _data.back();
    _data.pop_back();
    object->release();
}

void __Array::exchangeObject(Ref* object1, Ref* object2) {
    ssize_t i1 = getIndexOfObject(object1), i2 = getIndexOfObject(object2);
    // Does nothing unless both objects are present; with duplicates, only the first occurrences
    // are swapped.
    if (i1 == kInvalidIndex || i2 == kInvalidIndex) return;
    exchangeObjectAtIndex(i1, i2);
}

void __Array::exchangeObjectAtIndex(ssize_t index1, ssize_t index2) {
    MG_ASSERT_RETURN(validIndex(index1) && validIndex(index2), "Invalid index. Out of bounds");
    std::swap(_data[static_cast<size_t>(index1)], _data[static_cast<size_t>(index2)]);
}

void __Array::replaceObjectAtIndex(ssize_t index, Ref* object, bool releaseObject) {
    MG_ASSERT_RETURN(object != nullptr, "Invalid parameter!");
    MG_ASSERT_RETURN(validIndex(index), "Invalid index. Out of bounds");
    // Retaining before releasing keeps an object that replaces itself from being freed.
    object->retain();
    Ref* old = _data[static_cast<size_t>(index)];
    _data[static_cast<size_t>(index)] = object;
    if (releaseObject) old->release();
}

void __Array::reverseObjects() { std::reverse(_data.begin(), _data.end()); }

}  // namespace mg
