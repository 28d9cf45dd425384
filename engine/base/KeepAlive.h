#pragma once
#include "engine/base/Ref.h"

namespace mg {

// Keeps an object alive for a scope: around calls that may run scripts which
// drop the object the code is working on.
class KeepAlive {
public:
    explicit KeepAlive(Ref* object) : _object(object) { _object->retain(); }
    ~KeepAlive() { _object->release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* _object;
};

}  // namespace mg
