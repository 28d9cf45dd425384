#pragma once
// Sizes of the data the gl table hands to GL or takes from it, and the
// temporary arrays that hold it for one call.
#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace gltransfer {

// Temporary arrays larger than this are not made: the entry then calls no GL.
constexpr uint64_t kMaxBytes = uint64_t(1) << 28;

// The layout of client pixel memory (GL's pack or unpack state).
struct PixelStore {
    int alignment = 4;
    int rowLength = 0;
    int skipPixels = 0;
    int skipRows = 0;
};

// Bytes one pixel of that format and type takes in client memory; a format
// or type GL does not know counts as the largest pixel (16 bytes), so that a
// buffer sized with it holds whatever GL makes of the pair.
uint64_t bytesPerPixel(unsigned int format, unsigned int type);

// The span of client memory GL reads or writes for a width x height
// rectangle of such pixels: up to the end of its last row. 0 for an empty or
// negative rectangle (GL touches nothing), UINT64_MAX when it does not fit.
uint64_t pixelBytes(int width, int height, unsigned int format, unsigned int type, const PixelStore& store);

// The block layout of compressed client memory (GL's unpack state for
// compressed images); with a block size of 0 GL reads the image size alone.
struct CompressedStore {
    int blockWidth = 0;
    int blockHeight = 0;
    int blockSize = 0;
    int rowLength = 0;
    int skipPixels = 0;
    int skipRows = 0;
};

// The span of client memory GL reads for a compressed image of imageSize
// bytes and height rows of pixels under the store: imageSize, or with a
// block layout given, the skipped blocks and rows, the rows between and one
// more image size, as far as they go. UINT64_MAX when it does not fit.
uint64_t compressedBytes(int imageSize, int height, const CompressedStore& store);

// count x size in 64 bits, UINT64_MAX when it does not fit; negative counts give 0.
uint64_t timesCount(int64_t count, uint64_t size);

// A draw that no enabled vertex attribute array bounds takes at most this
// many vertices (each point of that many costs the software renderer about
// a microsecond).
constexpr uint64_t kMaxUnboundVertices = uint64_t(1) << 20;

// Bytes of one element of a vertex attribute array of size components (or
// GL_BGRA) of type.
uint64_t attributeBytes(int size, unsigned int type);

// The number of vertices a vertex attribute array gives from a buffer of
// bufferSize bytes: elements of elementBytes at offset, offset + stride,
// ... (stride 0: elementBytes apart), as long as they end inside the buffer.
uint64_t verticesInBuffer(uint64_t bufferSize, uint64_t offset, uint64_t elementBytes, uint64_t stride);

// The names of an extension string: each blank or comma ends a name, and the
// character after a separator always starts the next name; a separator at
// the very end gives no empty last name, an empty string one empty name.
std::vector<std::string> splitExtensionNames(const char* text);

// A zero-filled array of bytes for one call; empty when it would be larger
// than kMaxBytes or cannot be allocated.
class Scratch {
public:
    explicit Scratch(uint64_t bytes);
    bool ok() const { return _data != nullptr; }
    template <class T>
    T* as() const {
        return static_cast<T*>(static_cast<void*>(_data.get()));
    }

private:
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<unsigned char, Free> _data;
};

// Stores the numbers of fields 1 to n of the table at index into out[0..n-1],
// each through convert: a missing field, or one that is no number nor a
// numeric string, reads as 0. Tables with a metatable are read field by field
// (metamethods take part); others only where they hold values.
template <class T, class Convert>
void readNumbers(lua_State* L, int index, int64_t n, T* out, Convert convert) {
    if (n <= 0) return;
    if (lua_getmetatable(L, index)) {
        lua_pop(L, 1);
        for (int64_t k = 1; k <= n; ++k) {
            lua_pushnumber(L, static_cast<lua_Number>(k));
            lua_gettable(L, index);
            out[k - 1] = convert(lua_isnil(L, -1) ? 0.0 : lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
        return;
    }
    for (int64_t k = 0; k < n; ++k) out[k] = convert(0.0);
    if (n <= static_cast<int64_t>(lua_objlen(L, index))) {
        for (int64_t k = 1; k <= n; ++k) {
            lua_rawgeti(L, index, static_cast<int>(k));
            out[k - 1] = convert(lua_tonumber(L, -1));
            lua_pop(L, 1);
        }
        return;
    }
    // Fewer values than asked for, maybe sparse: only the fields there are.
    lua_pushnil(L);
    while (lua_next(L, index)) {
        if (lua_type(L, -2) == LUA_TNUMBER) {
            const lua_Number key = lua_tonumber(L, -2);
            if (key >= 1 && key <= static_cast<lua_Number>(n) && key == static_cast<lua_Number>(static_cast<int64_t>(key)))
                out[static_cast<int64_t>(key) - 1] = convert(lua_tonumber(L, -1));
        }
        lua_pop(L, 1);
    }
}

}  // namespace gltransfer
