#pragma once
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Ref.h"

namespace mg {

// Keeps an object alive for a scope: retained on entry, released on exit
// (also when a script error unwinds the scope). Methods that may drop the
// last other reference to their object hold it, so it is never freed while
// they run. A release refused on exit (a script released the hold's
// reference) is logged: no script error leaves a destructor.
class RefHold {
public:
    explicit RefHold(Ref* object) : _object(object) {
        if (_object) _object->retain();
    }
    ~RefHold() {
        if (!_object) return;
        LoggedAssertions logged;
        _object->release();
    }
    RefHold(const RefHold&) = delete;
    RefHold& operator=(const RefHold&) = delete;

private:
    Ref* _object;
};

// Keeps an object alive to the end of the frame (until the autorelease pool
// in use lets go): for a caller that may let go of what holds the object (its
// user object, a part, a list that holds it) and goes on using the object
// after its own scope, as a binding does with the object it was called on,
// or that drops an object a list held while its caller may still use it.
inline void holdToFrameEnd(Ref* object) {
    if (!object) return;
    object->retain();
    object->autorelease();
}

}  // namespace mg
