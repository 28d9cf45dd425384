#pragma once
// The GL prototypes of the engine and the bindings, GLEW's: the OpenGL 1.1
// functions from the system's GL library, every later one through a pointer
// that GLContext loads when it makes a context. Include this before any other
// GL or window-system header.
#include <GL/glew.h>
