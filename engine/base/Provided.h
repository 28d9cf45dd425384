#pragma once

namespace mg {

// The object of type T that a layer above provides to the layers below it,
// through a function it sets (which may make the object on first use).
template <class T>
class Provided {
public:
    // Null while no function is set.
    static T* get() { return s_provider ? s_provider() : nullptr; }
    static void set(T* (*provider)()) { s_provider = provider; }

private:
    static inline T* (*s_provider)() = nullptr;
};

}  // namespace mg
