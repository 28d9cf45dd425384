#pragma once

namespace mg {

// Collects draw commands; the headless engine draws nothing.
class Renderer {
public:
    Renderer() = default;
};

}  // namespace mg
