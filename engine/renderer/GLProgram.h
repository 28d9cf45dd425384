#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A shader program. The headless engine compiles nothing.
class GLProgram : public Ref {
public:
    GLProgram() = default;
};

}  // namespace mg
