#pragma once
#include <sys/types.h>

#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Ref.h"

namespace mg {

// A hash map from keys to reference-counted objects: it retains what it holds
// and releases what it lets go. Null objects are refused. What it lets go is
// released last, once the map holds what it now holds and nothing of it is
// read any more: an object let go may be the last owner of the map's owner.
template <class K, class V>
class Map {
    static_assert(std::is_convertible<V, Ref*>::value, "Map holds pointers to Ref-derived objects");
    using Data = std::unordered_map<K, V>;

public:
    using iterator = typename Data::iterator;
    using const_iterator = typename Data::const_iterator;

    Map() = default;
    explicit Map(ssize_t capacity) { reserve(capacity); }
    Map(const Map& other) : _data(other._data) { addRefForAll(); }
    Map(Map&& other) noexcept : _data(std::move(other._data)) {}
    // A release refused here is logged: no script error leaves a destructor.
    ~Map() {
        LoggedAssertions logged;
        clear();
    }

    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            _data.swap(copy._data);
            copy.clear();
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            Data held(std::move(_data));
            _data = std::move(other._data);
            other._data.clear();
            LoggedAssertions logged;
            for (auto& entry : held) entry.second->release();
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    const_iterator cbegin() const { return _data.cbegin(); }
    const_iterator cend() const { return _data.cend(); }

    void reserve(ssize_t capacity) { _data.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }
    ssize_t size() const { return static_cast<ssize_t>(_data.size()); }
    bool empty() const { return _data.empty(); }

    std::vector<K> keys() const {
        std::vector<K> result;
        result.reserve(_data.size());
        for (const auto& entry : _data) result.push_back(entry.first);
        return result;
    }
    std::vector<K> keys(V object) const {
        std::vector<K> result;
        for (const auto& entry : _data)
            if (entry.second == object) result.push_back(entry.first);
        return result;
    }

    // Null when the key is absent.
    V at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    const_iterator find(const K& key) const { return _data.find(key); }
    iterator find(const K& key) { return _data.find(key); }

    // Stores object under key, replacing (and releasing) what was there.
    void insert(const K& key, V object) {
        MG_ASSERT_RETURN(object != nullptr, "Object is nullptr!");
        object->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            V old = it->second;
            it->second = object;
            old->release();
        } else {
            _data.emplace(key, object);
        }
    }

    iterator erase(const_iterator position) {
        V object = position->second;
        auto next = _data.erase(position);
        object->release();
        return next;
    }
    size_t erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return 0;
        erase(const_iterator(it));
        return 1;
    }
    void erase(const std::vector<K>& keys) {
        std::vector<V> held;
        for (const auto& key : keys) {
            auto it = _data.find(key);
            if (it == _data.end()) continue;
            held.push_back(it->second);
            _data.erase(it);
        }
        for (V object : held) object->release();
    }
    void clear() {
        Data held;
        held.swap(_data);  // releasing may reach back into this map
        for (auto& entry : held) entry.second->release();
    }

    V getRandomObject() const {
        if (_data.empty()) return nullptr;
        auto it = _data.begin();
        std::advance(it, static_cast<size_t>(std::rand()) % _data.size());
        return it->second;
    }

private:
    void addRefForAll() {
        for (auto& entry : _data) entry.second->retain();
    }

    Data _data;
};

}  // namespace mg
