/*
 * Implements the old dictionary as a vector of entries in first-set order plus a hash map from
 * each key to its position. Lookups use the map, while iteration and allKeys use the vector.
 */
#include "engine/deprecated/__Dictionary.h"

#include "engine/base/Macros.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__String.h"

namespace mg {

__Dictionary* __Dictionary::create() {
    auto* dictionary = new __Dictionary();
    dictionary->autorelease();
    return dictionary;
}

__Dictionary* __Dictionary::createWithDictionary(__Dictionary* other) {
    auto* dictionary = create();
    // A null other gives an empty dictionary.
    if (other)
        for (const auto& element : *other) dictionary->setObject(element.getObject(), element.getStrKey());
    return dictionary;
}

__Dictionary::~__Dictionary() { removeAllObjects(); }

__Array* __Dictionary::allKeys() const {
    auto* keys = __Array::createWithCapacity(static_cast<ssize_t>(_elements.size()));
    for (const auto& element : _elements) keys->addObject(__String::create(element.getStrKey()));
    return keys;
}

Ref* __Dictionary::objectForKey(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : _elements[it->second].getObject();
}

void __Dictionary::setObject(Ref* object, const std::string& key) {
    MG_ASSERT_RETURN(object != nullptr, "Invalid Argument!");
    // Retained before the old one is released, so setting the same object again survives; the key
    // keeps its place.
    object->retain();
    auto it = _index.find(key);
    if (it != _index.end()) {
        Ref* old = _elements[it->second]._object;
        _elements[it->second]._object = object;
        old->release();
        return;
    }
    _index.emplace(key, _elements.size());
    _elements.emplace_back(key, object);
}

void __Dictionary::removeObjectForKey(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return;
    size_t position = it->second;
    Ref* object = _elements[position].getObject();
    _index.erase(it);
    _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries shift down one, so their positions are rewritten: with a,b,c at 0,1,2,
    // removing a puts b at 0 and c at 1.
    for (size_t i = position; i < _elements.size(); ++i) _index[_elements[i].getStrKey()] = i;
    object->release();
}

void __Dictionary::removeAllObjects() {
    std::vector<DictElement> held;
    // Cleared first, so a release that reaches back in finds the dictionary empty.
    held.swap(_elements);
    _index.clear();
    for (const auto& element : held) element.getObject()->release();
}

}  // namespace mg
