#pragma once
#include "engine/base/Ref.h"

namespace mg {

// The untyped part of WeakPtr: one link of the list through which a Ref
// clears, when it is destroyed, every weak pointer that names it.
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(const WeakLink& other) { link(other._target); }
    WeakLink& operator=(const WeakLink& other) {
        if (this != &other) link(other._target);
        return *this;
    }
    ~WeakLink() { unlink(); }

protected:
    // Names target (or nothing) from now on.
    void link(Ref* target);
    Ref* _target = nullptr;
    // Named an object that has been destroyed since (and nothing since then).
    bool _lost = false;

private:
    friend class Ref;
    void unlink();
    // The named object is being destroyed.
    void lose() {
        unlink();
        _lost = true;
    }
    WeakLink* _prev = nullptr;
    WeakLink* _next = nullptr;
};

// A pointer to a reference-counted object that does not keep it alive: it
// reads null once the object is destroyed.
template <class T>
class WeakPtr : private WeakLink {
public:
    WeakPtr() = default;
    WeakPtr(T* target) { link(target); }  // NOLINT: converts like a pointer
    WeakPtr& operator=(T* target) {
        link(target);
        return *this;
    }
    T* get() const { return static_cast<T*>(_target); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return _target != nullptr; }
    // True when the pointer named an object that has been destroyed since.
    bool expired() const { return _lost; }
};

}  // namespace mg
