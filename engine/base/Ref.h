#pragma once

namespace mg {
class AutoreleasePool;
class WeakLink;

// Base of every reference-counted engine object. It must stay the first base
// of every derived class so that a Ref* and the derived pointer share an address.
class Ref {
public:
    void retain();
    // Refused (an assertion) when the count would drop below the releases
    // that autorelease pools still hold for the object. Neither changes an
    // object whose destructor runs.
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

    // Script id, given at construction from a process-wide counter (never 0).
    unsigned int _ID;
    // 0 until the object is first pushed to Lua, then equal to _ID.
    int _luaID = 0;
    // The registry reference to the object's userdata in the Lua state whose
    // serial is _luaStateSerial (0: none); kept by the script layer.
    int _luaRef = 0;
    unsigned int _luaStateSerial = 0;

protected:
    Ref();

private:
    friend class AutoreleasePool;
    friend class WeakLink;
    // The release a pool owes the object; kept back while further pool
    // releases are due and the count would reach 0 before them.
    void releaseFromPool();
    void destroy();

    unsigned int _referenceCount = 1;
    // The releases that autorelease pools hold for the object.
    unsigned int _autoreleaseCount = 0;
    // The weak pointers that name this object, cleared when it is destroyed.
    WeakLink* _weakLinks = nullptr;
};

// Objects that can copy themselves (actions and the like).
class Clonable {
public:
    virtual Clonable* clone() const = 0;
    virtual ~Clonable() = default;
};

}  // namespace mg
