#pragma once

namespace mg {

// The body of a create function: autoreleases a new object, then runs
// init(object). Autoreleased first, the object is freed even when init raises
// a script error. Answers the object, or null when init answers false.
template <class T, class Init>
T* initAutoreleased(T* object, Init init) {
    object->autorelease();
    return init(object) ? object : nullptr;
}

}  // namespace mg
