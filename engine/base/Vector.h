#pragma once
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Ref.h"

namespace mg {

// A vector of reference-counted objects: it retains what it holds and
// releases what it lets go. Null objects are refused. What it lets go is
// released last, once the vector holds what it now holds and nothing of it
// is read any more: an object let go may be the last owner of the vector's
// owner.
template <class T>
class Vector {
    static_assert(std::is_convertible<T, Ref*>::value, "Vector holds pointers to Ref-derived objects");

public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    explicit Vector(ssize_t capacity) { reserve(capacity); }
    Vector(std::initializer_list<T> list) {
        for (T object : list) pushBack(object);
    }
    Vector(const Vector& other) : _data(other._data) { addRefForAll(); }
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    // A release refused here is logged: no script error leaves a destructor.
    ~Vector() {
        LoggedAssertions logged;
        clear();
    }

    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            _data.swap(copy._data);
            copy.clear();
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            std::vector<T> held(std::move(_data));
            _data = std::move(other._data);
            other._data.clear();
            LoggedAssertions logged;
            for (T object : held) object->release();
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    const_iterator cbegin() const { return _data.cbegin(); }
    const_iterator cend() const { return _data.cend(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rend() const { return _data.rend(); }

    void reserve(ssize_t n) { _data.reserve(n > 0 ? static_cast<size_t>(n) : 0); }
    ssize_t capacity() const { return static_cast<ssize_t>(_data.capacity()); }
    ssize_t size() const { return static_cast<ssize_t>(_data.size()); }
    bool empty() const { return _data.empty(); }
    ssize_t max_size() const { return static_cast<ssize_t>(_data.max_size()); }

    // -1 when the object is not held.
    ssize_t getIndex(T object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : it - _data.begin();
    }
    const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
    iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }

    // Null when the index is out of range.
    T at(ssize_t index) const {
        MG_ASSERT_RETURN(index >= 0 && index < size(), "index out of range in getObjectAtIndex()", nullptr);
        return _data[static_cast<size_t>(index)];
    }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }
    T getRandomObject() const { return _data.empty() ? nullptr : _data[static_cast<size_t>(std::rand()) % _data.size()]; }
    bool contains(T object) const { return find(object) != _data.end(); }
    bool equals(const Vector& other) const { return _data == other._data; }

    void pushBack(T object) {
        MG_ASSERT_RETURN(object != nullptr, "The object should not be nullptr");
        _data.push_back(object);
        object->retain();
    }
    void pushBack(const Vector& other) {
        for (T object : other) pushBack(object);
    }
    void insert(ssize_t index, T object) {
        MG_ASSERT_RETURN(index >= 0 && index <= size(), "Invalid index!");
        MG_ASSERT_RETURN(object != nullptr, "The object should not be nullptr");
        _data.insert(_data.begin() + index, object);
        object->retain();
    }
    void popBack() {
        MG_ASSERT_RETURN(!_data.empty(), "no objects added");
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first match, or every match when removeAll is true.
    void eraseObject(T object, bool removeAll = false) {
        MG_ASSERT_RETURN(object != nullptr, "The object should not be nullptr");
        if (removeAll) {
            const auto kept = std::remove(_data.begin(), _data.end(), object);
            const auto count = _data.end() - kept;
            _data.erase(kept, _data.end());
            for (auto i = count; i > 0; --i) object->release();
        } else {
            auto it = std::find(_data.begin(), _data.end(), object);
            if (it != _data.end()) {
                _data.erase(it);
                object->release();
            }
        }
    }
    iterator erase(iterator position) {
        T object = *position;
        auto next = _data.erase(position);
        object->release();
        return next;
    }
    // The iterator answered is only good while the vector's owner lives.
    iterator erase(iterator first, iterator last) {
        std::vector<T> held(first, last);
        auto next = _data.erase(first, last);
        for (T object : held) object->release();
        return next;
    }
    iterator erase(ssize_t index) {
        MG_ASSERT_RETURN(index >= 0 && index < size(), "Invalid index!", end());
        return erase(_data.begin() + index);
    }
    void clear() {
        std::vector<T> held;
        held.swap(_data);  // releasing may reach back into this vector
        for (T object : held) object->release();
    }

    void swap(T object1, T object2) {
        ssize_t i1 = getIndex(object1), i2 = getIndex(object2);
        MG_ASSERT_RETURN(i1 >= 0 && i2 >= 0, "invalid object index");
        std::swap(_data[static_cast<size_t>(i1)], _data[static_cast<size_t>(i2)]);
    }
    void swap(ssize_t index1, ssize_t index2) {
        MG_ASSERT_RETURN(index1 >= 0 && index1 < size() && index2 >= 0 && index2 < size(), "Invalid indices");
        std::swap(_data[static_cast<size_t>(index1)], _data[static_cast<size_t>(index2)]);
    }
    void replace(ssize_t index, T object) {
        MG_ASSERT_RETURN(index >= 0 && index < size(), "Invalid index!");
        MG_ASSERT_RETURN(object != nullptr, "The object should not be nullptr");
        object->retain();
        T old = _data[static_cast<size_t>(index)];
        _data[static_cast<size_t>(index)] = object;
        old->release();
    }
    void reverse() { std::reverse(_data.begin(), _data.end()); }
    void shrinkToFit() { _data.shrink_to_fit(); }

private:
    void addRefForAll() {
        for (T object : _data) object->retain();
    }

    std::vector<T> _data;
};

// Runs f on each object of a retained copy of objects, so that f may change
// the vector it was given.
template <class T, class F>
void forEachOf(const Vector<T>& objects, F f) {
    if (objects.empty()) return;
    Vector<T> copy(objects);
    for (T object : copy) f(object);
}

}  // namespace mg
