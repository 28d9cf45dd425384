#pragma once
#include <string>

namespace mg {

// An active vertex attribute of a GL program.
struct VertexAttrib {
    unsigned int index = 0;
    int size = 0;
    unsigned int type = 0;  // GL enum
    std::string name;
};

}  // namespace mg
