#pragma once
#include "engine/base/Ref.h"

namespace mg {

// The object under which an armature's Lua handler is filed (handler type
// 35), and the target of an asynchronous armature data load. Its handlers go
// with it.
class LuaArmatureWrapper : public Ref {
public:
    LuaArmatureWrapper() = default;
    ~LuaArmatureWrapper() override;

    // Progress of an asynchronous load, 0 to 1, to the Lua handler.
    virtual void reportAsyncLoad(float percent);
};

}  // namespace mg
