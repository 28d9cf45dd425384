#pragma once

namespace mg {

// Hands out an object made by new and initialised: autoreleased when ok, else
// deleted and null.
template <class T>
T* autoreleasedIf(T* object, bool ok) {
    if (ok) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace mg
