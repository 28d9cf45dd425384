#pragma once
#include <cstdint>

namespace mg {
namespace GL {

// Vertex attribute indices of the engine's programs, and their flags.
enum : uint32_t {
    VERTEX_ATTRIB_POSITION = 0,
    VERTEX_ATTRIB_COLOR = 1,
    VERTEX_ATTRIB_TEX_COORD = 2,
    MAX_VERTEX_ATTRIBS = 16,
};
enum : uint32_t {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1u << VERTEX_ATTRIB_POSITION,
    VERTEX_ATTRIB_FLAG_COLOR = 1u << VERTEX_ATTRIB_COLOR,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1u << VERTEX_ATTRIB_TEX_COORD,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
        VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

// Enables the vertex attribute arrays whose bits are set in flags (bit i for
// attribute i, of the first 16) and disables the others, on the current
// context; only the arrays whose state the cache does not know already are
// changed.
void enableVertexAttribs(uint32_t flags);

// Forgets what the cache knows: the next call sets every array again. Run
// when another context becomes current, and whenever GL state changes behind
// the cache (a script switching arrays itself).
void invalidateStateCache();

}  // namespace GL
}  // namespace mg
