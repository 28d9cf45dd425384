#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {

// The old reference-counted array of objects. It retains what it holds; the
// removing operations release the removed object unless told not to.
class __Array : public Ref {
public:
    using iterator = std::vector<Ref*>::iterator;
    using const_iterator = std::vector<Ref*>::const_iterator;

    static constexpr ssize_t kInvalidIndex = -1;
    // The largest capacity that createWithCapacity reserves.
    static constexpr ssize_t kMaxCapacity = 1 << 20;

    static __Array* create();
    static __Array* createWithObject(Ref* object);
    static __Array* createWithArray(__Array* other);
    static __Array* createWithCapacity(ssize_t capacity);
    // The array of a property-list file: texts (numbers and booleans as
    // their text) as __String, arrays as __Array, dictionaries as
    // __Dictionary; null when the file is not there.
    static __Array* createWithContentsOfFile(const std::string& fileName);

    __Array() = default;
    ~__Array() override;

    ssize_t count() const { return static_cast<ssize_t>(_data.size()); }
    ssize_t capacity() const { return static_cast<ssize_t>(_data.capacity()); }
    ssize_t getIndexOfObject(Ref* object) const;
    // Null when the index is out of range.
    Ref* getObjectAtIndex(ssize_t index) const;
    Ref* getLastObject() const { return _data.empty() ? nullptr : _data.back(); }
    Ref* getRandomObject() const;
    bool containsObject(Ref* object) const { return getIndexOfObject(object) != kInvalidIndex; }
    bool isEqualToArray(__Array* other) const;

    void addObject(Ref* object);
    void addObjectsFromArray(__Array* other);
    void insertObject(Ref* object, ssize_t index);
    void setObject(Ref* object, ssize_t index);

    void removeLastObject(bool releaseObj = true);
    void removeObject(Ref* object, bool releaseObj = true);
    void removeObjectAtIndex(ssize_t index, bool releaseObj = true);
    void removeObjectsInArray(__Array* other);
    void removeAllObjects();
    // Removal that moves the last object into the hole.
    void fastRemoveObject(Ref* object);
    void fastRemoveObjectAtIndex(ssize_t index);

    void exchangeObject(Ref* object1, Ref* object2);
    void exchangeObjectAtIndex(ssize_t index1, ssize_t index2);
    void replaceObjectAtIndex(ssize_t index, Ref* object, bool releaseObject = true);
    void reverseObjects();
    void reduceMemoryFootprint() { _data.shrink_to_fit(); }

    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    bool validIndex(ssize_t index) const { return index >= 0 && index < count(); }

    std::vector<Ref*> _data;
};

}  // namespace mg
