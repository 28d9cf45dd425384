#pragma once
#include <string>

namespace mg {

// An active uniform of a GL program.
struct Uniform {
    int location = -1;
    int size = 0;
    unsigned int type = 0;  // GL enum
    std::string name;
};

}  // namespace mg
