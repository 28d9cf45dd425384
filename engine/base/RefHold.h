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

}  // namespace mg
