#pragma once

namespace mg {

// Base of every reference-counted engine object. It must stay the first base
// of every derived class so that a Ref* and the derived pointer share an address.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

    // Script id, given at construction from a process-wide counter (never 0).
    unsigned int _ID;
    // 0 until the object is first pushed to Lua, then equal to _ID.
    int _luaID = 0;

protected:
    Ref();

private:
    unsigned int _referenceCount = 1;
};

// Objects that can copy themselves (actions and the like).
class Clonable {
public:
    virtual Clonable* clone() const = 0;
    virtual ~Clonable() = default;
};

}  // namespace mg
