#pragma once
#include <cstdint>

namespace desktop {

// Makes a chosen platform call fail, so that the callers' failure paths run
// in headless runs. An armed point lets `skip` calls pass, then fails the
// next one with the given error code (set as the last error) and disarms.
class FailPoint {
public:
    enum class Op {
        MenuCreate,
        MenuInsert,
        MenuSetInfo,
        MenuDelete,
        FontCreate,
        PipeCreate,
        ProcessSpawn,
        Count,
    };

    static void arm(Op op, uint32_t errorCode, unsigned skip = 0);
    static void disarm(Op op);
    static void reset();
    // True when the call must fail; the error code is then the last error.
    static bool trigger(Op op);
};

}  // namespace desktop
