#pragma once
#include <type_traits>

namespace mg {

// Puts object (or null) in slot, retained, in place of what slot held. The
// old object is released last, once slot holds the new one: it may be the
// slot's holder itself or the holder's last owner, so the holder may be gone
// when this returns.
template <class T>
void replaceRetained(T*& slot, typename std::common_type<T>::type* object) {
    if (slot == object) return;
    if (object) object->retain();
    T* old = slot;
    slot = object;
    if (old) old->release();
}

// The same for objects of a class only named here, reached as the Ref they
// are through asRef.
template <class T, class AsRef>
void replaceRetained(T*& slot, typename std::common_type<T>::type* object, AsRef asRef) {
    if (slot == object) return;
    if (object) asRef(object)->retain();
    T* old = slot;
    slot = object;
    if (old) asRef(old)->release();
}

}  // namespace mg
