#pragma once

namespace mg {

// Bit counts of the OpenGL context a view is made with.
struct GLContextAttrs {
    int redBits;
    int greenBits;
    int blueBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
};

}  // namespace mg
