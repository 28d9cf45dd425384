#pragma once
#include "scripting/core/ScriptHandlerMgr.h"

namespace mg {

// A handler id filed under an object, as an engine callback that the object
// keeps holds it. The callback calls current() at each call: it answers the
// id while the handler is still filed under the object, and 0 once it was
// unbound, replaced by another or removed with the object's handlers, so
// that a removed handler is not called (a released id has no function).
// Handler ids are never used again, so the object's address is only a key.
class FiledHandler {
public:
    FiledHandler(void* object, int handler) : _object(object), _handler(handler) {}

    int current() const { return ScriptHandlerMgr::getInstance()->isFiled(_object, _handler) ? _handler : 0; }

private:
    void* _object;
    int _handler;
};

}  // namespace mg
