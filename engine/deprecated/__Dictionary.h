#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {

class __Array;

// One entry of a __Dictionary.
class DictElement {
public:
    DictElement(std::string key, Ref* object) : _key(std::move(key)), _object(object) {}
    const std::string& getStrKey() const { return _key; }
    Ref* getObject() const { return _object; }

private:
    friend class __Dictionary;
    std::string _key;
    Ref* _object;
};

// The old reference-counted dictionary from text keys to objects. It retains
// what it holds and keeps its entries in the order they were first set.
class __Dictionary : public Ref {
public:
    using const_iterator = std::vector<DictElement>::const_iterator;

    static __Dictionary* create();
    static __Dictionary* createWithDictionary(__Dictionary* other);

    __Dictionary() = default;
    ~__Dictionary() override;

    unsigned int count() const { return static_cast<unsigned int>(_elements.size()); }
    // The keys as __String objects, in entry order.
    __Array* allKeys() const;
    // Null when absent.
    Ref* objectForKey(const std::string& key) const;
    // Stores object under key, replacing (and releasing) what was there.
    void setObject(Ref* object, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    const_iterator begin() const { return _elements.begin(); }
    const_iterator end() const { return _elements.end(); }

private:
    std::vector<DictElement> _elements;
    std::unordered_map<std::string, size_t> _index;
};

}  // namespace mg
