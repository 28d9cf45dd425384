// The global table gl: one Lua function per OpenGL ES 2.0 function, over the
// view's GL context. Every entry checks all its arguments first (a number,
// table, string or boolean each, and nothing after the last), then converts
// them, calls GL once and pushes its result. Data from scripts is read into a
// zero-filled temporary array that is never smaller than what GL reads or
// writes; a negative count or size is an argument error.
#include "engine/platform/GLPrototypes.h"

#include "scripting/auto/lua_gl_auto.h"
#include "scripting/auto/lua_gl_auto_texts.h"

#include <tolua++.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/GLStateCache.h"
#include "engine/runtime/Director.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/manual/gl/GLTransfer.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

namespace {

using gltransfer::Scratch;

// ---------------------------------------------------------------- arguments

// How a Lua argument becomes the value of a GL parameter.
struct Unsigned {  // the low 32 bits of the number truncated toward zero (GLenum, GLuint, GLbitfield)
    using Type = GLuint;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return conv::toUInt32(tolua_tonumber(L, i, 0)); }
};
struct Signed {  // truncated toward zero to 32 bits (GLint, GLsizei)
    using Type = GLint;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return conv::toInt32(tolua_tonumber(L, i, 0)); }
};
struct Float {  // single precision (GLfloat, GLclampf)
    using Type = GLfloat;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return conv::toFloat(tolua_tonumber(L, i, 0)); }
};
struct Byte {  // the low 8 bits of the number truncated toward zero (GLboolean)
    using Type = GLboolean;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return conv::toUInt8(tolua_tonumber(L, i, 0)); }
};
struct Boolean {  // a Lua boolean; nil is false
    using Type = GLboolean;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isboolean(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return tolua_toboolean(L, i, 0) ? GL_TRUE : GL_FALSE; }
};
struct Text {  // a string (a number as its text); nil is the empty text
    using Type = const char*;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isstring(L, i, 0, err); }
    static Type read(lua_State* L, int i) {
        const char* text = tolua_tostring(L, i, nullptr);
        return text ? text : "";
    }
};
struct Table {  // a table, read by the entry itself: its stack index
    using Type = int;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_istable(L, i, 0, err); }
    static Type read(lua_State*, int i) { return i; }
};
struct OptionalTable : Table {  // a table, nil or nothing
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_istable(L, i, 1, err); }
};

using mgbind::HandCall;

void requireContext(const HandCall& frame) {
    if (!mg::Director::getInstance()->makeGLContextCurrent())
        luaL_error(frame.state(), "no GL context in function '%s'", frame.name());
}

// Checks the arguments in order and that nothing follows them, then that
// there is a GL context; raises the entry's error otherwise.
template <class... Kinds>
void checkArguments(const HandCall& frame) {
    lua_State* L = frame.state();
    tolua_Error err;
    int i = 1;
    frame.check((Kinds::check(L, i++, &err) && ...) && tolua_isnoobj(L, i, &err), &err);
    requireContext(frame);
}

template <class... Kinds, size_t... Is>
std::tuple<typename Kinds::Type...> readArguments([[maybe_unused]] lua_State* L, std::index_sequence<Is...>) {
    return std::tuple<typename Kinds::Type...>{Kinds::read(L, static_cast<int>(Is) + 1)...};
}

// The first arguments as their GL values.
template <class... Kinds>
std::tuple<typename Kinds::Type...> readArguments(lua_State* L) {
    return readArguments<Kinds...>(L, std::index_sequence_for<Kinds...>());
}

// Raises the entry's error for the argument at index, which had to be what
// expected says.
void failArgument(const HandCall& frame, int index, const char* expected) {
    tolua_Error err{};
    err.index = index;
    err.type = expected;
    frame.fail(&err);
}

// A count or size read as signed (a negative one raises the entry's error).
int64_t countAt(const HandCall& frame, int index) {
    const int32_t count = Signed::read(frame.state(), index);
    if (count < 0) failArgument(frame, index, "non-negative number");
    return count;
}

// A count or size read as unsigned: a number below 0 raises the entry's error.
int64_t unsignedCountAt(const HandCall& frame, int index) {
    lua_State* L = frame.state();
    if (conv::toInt64(tolua_tonumber(L, index, 0)) < 0) failArgument(frame, index, "non-negative number");
    return Unsigned::read(L, index);
}

// ---------------------------------------------------------------- results

lua_Number signedResult(GLint value) { return value; }
lua_Number unsignedResult(GLuint value) { return value; }

void push(lua_State* L, lua_Number value) { lua_pushnumber(L, value); }

// What an entry returns of GL's result: nothing, or one number or boolean.
struct NoResult {};
struct SignedResult {
    template <class T>
    static void push(lua_State* L, T value) {
        lua_pushnumber(L, static_cast<GLint>(value));
    }
};
struct UnsignedResult {
    template <class T>
    static void push(lua_State* L, T value) {
        lua_pushnumber(L, static_cast<GLuint>(value));
    }
};
struct BooleanResult {
    static void push(lua_State* L, GLboolean value) { lua_pushboolean(L, value != GL_FALSE); }
};

// The entry of a GL function that takes its arguments as they come: checks
// and reads them, calls the function (read at the call: GL entry points are
// loaded with the first context) and pushes its result.
template <class Result, auto& Function, class... Kinds>
int entry(lua_State* L, const mgbind::FunctionText& text) {
    const HandCall frame(L, text);
    checkArguments<Kinds...>(frame);
    const auto args = readArguments<Kinds...>(L);
    if constexpr (std::is_same<Result, NoResult>::value) {
        std::apply(Function, args);
        return frame.results(0);
    } else {
        Result::push(L, std::apply(Function, args));
        return frame.results(1);
    }
}

// An entry that adapts its GL function: checks and reads the arguments,
// calls fn with their GL values and pushes what it returns (a number or a
// boolean), if anything.
template <class... Kinds, class Fn>
int call(lua_State* L, const mgbind::FunctionText& text, Fn fn) {
    const HandCall frame(L, text);
    checkArguments<Kinds...>(frame);
    const auto args = readArguments<Kinds...>(L);
    if constexpr (std::is_void<decltype(std::apply(fn, args))>::value) {
        std::apply(fn, args);
        return frame.results(0);
    } else {
        push(L, std::apply(fn, args));
        return frame.results(1);
    }
}

// ---------------------------------------------------------------- data from tables

// count elements read from the table at index (zeros when there is none there)
// into an array of at least `needed` elements; empty when it would be too large.
template <class T, class Convert>
Scratch readTable(lua_State* L, int index, int64_t count, int64_t needed, Convert convert) {
    Scratch scratch(gltransfer::timesCount(std::max(count, needed), sizeof(T)));
    if (scratch.ok() && lua_istable(L, index)) gltransfer::readNumbers(L, index, count, scratch.as<T>(), convert);
    return scratch;
}

const auto toFloat = [](lua_Number n) { return conv::toFloat(n); };
const auto toInt = [](lua_Number n) { return static_cast<GLint>(conv::toInt32(n)); };
const auto toByte = [](lua_Number n) { return static_cast<GLubyte>(conv::toUInt8(n)); };

gltransfer::PixelStore pixelStore(bool pack) {
    gltransfer::PixelStore store;
    glGetIntegerv(pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT, &store.alignment);
    glGetIntegerv(pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH, &store.rowLength);
    glGetIntegerv(pack ? GL_PACK_SKIP_PIXELS : GL_UNPACK_SKIP_PIXELS, &store.skipPixels);
    glGetIntegerv(pack ? GL_PACK_SKIP_ROWS : GL_UNPACK_SKIP_ROWS, &store.skipRows);
    return store;
}

// Calls visit(name, size, type) for each active attribute or uniform of the
// program (GetActive: glGetActiveAttrib or glGetActiveUniform, with the
// names of its count and longest name) until it answers true.
template <auto& GetActive, class Visit>
void anyActive(GLuint program, GLenum countName, GLenum maxLengthName, Visit visit) {
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program, countName, &count);
    glGetProgramiv(program, maxLengthName, &maxLength);
    std::string name(static_cast<size_t>(std::max(maxLength, 0)) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        GetActive(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type, &name[0]);
        if (visit(std::string(name.data(), static_cast<size_t>(std::max(length, 0))), size, type)) return;
    }
}

// Locations a vertex attribute of that type takes: one per matrix column.
int attributeColumns(GLenum type) {
    switch (type) {
        case GL_FLOAT_MAT2: case GL_FLOAT_MAT2x3: case GL_FLOAT_MAT2x4: case GL_DOUBLE_MAT2: case GL_DOUBLE_MAT2x3:
        case GL_DOUBLE_MAT2x4:
            return 2;
        case GL_FLOAT_MAT3: case GL_FLOAT_MAT3x2: case GL_FLOAT_MAT3x4: case GL_DOUBLE_MAT3: case GL_DOUBLE_MAT3x2:
        case GL_DOUBLE_MAT3x4:
            return 3;
        case GL_FLOAT_MAT4: case GL_FLOAT_MAT4x2: case GL_FLOAT_MAT4x3: case GL_DOUBLE_MAT4: case GL_DOUBLE_MAT4x2:
        case GL_DOUBLE_MAT4x3:
            return 4;
        default:
            return 1;
    }
}

// Marks the vertex attribute locations that the current program reads (the
// vertex position, location 0, without a program).
void markReadLocations(std::vector<bool>* read) {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    if (!program) {
        (*read)[0] = true;
        return;
    }
    const GLuint p = static_cast<GLuint>(program);
    anyActive<glGetActiveAttrib>(p, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH,
                                 [&](const std::string& attribute, GLint size, GLenum type) {
                                     // The built-in vertex position reads location 0 as well.
                                     const GLint location =
                                         attribute == "gl_Vertex" ? 0 : glGetAttribLocation(p, attribute.c_str());
                                     const int64_t end =
                                         location + int64_t{std::max(size, 1)} * attributeColumns(type);
                                     for (int64_t k = location; k >= 0 && k < end && k < int64_t(read->size()); ++k)
                                         (*read)[static_cast<size_t>(k)] = true;
                                     return false;
                                 });
}

// The size in bytes of a buffer (bound for the query, then the binding of
// the moment again).
uint64_t bufferSize(GLuint buffer) {
    GLint bound = 0, size = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
    return static_cast<uint64_t>(std::max(size, 0));
}

// How many vertices a draw may take: as many as every enabled vertex
// attribute array that the current program reads holds in its buffer
// (bounded), else kMaxUnboundVertices.
struct Drawable {
    uint64_t vertices;
    bool bounded;
};

// An enabled array with no buffer would be read from client memory at its
// offset: raises the entry's error for the first.
Drawable drawableVertices(const HandCall& frame) {
    GLint arrays = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &arrays);
    arrays = std::min(std::max(arrays, 1), 64);
    std::vector<bool> read(static_cast<size_t>(arrays));
    markReadLocations(&read);
    Drawable drawable{gltransfer::kMaxUnboundVertices, false};
    for (GLint i = 0; i < arrays; ++i) {
        const auto index = static_cast<GLuint>(i);
        GLint enabled = 0, buffer = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) continue;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        if (!buffer)
            luaL_error(frame.state(), "vertex attribute array %d is enabled with no buffer in function '%s'", i,
                       frame.name());
        if (!read[static_cast<size_t>(i)]) continue;
        GLint size = 0, type = 0, stride = 0;
        void* offset = nullptr;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &size);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
        glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        const uint64_t held = gltransfer::verticesInBuffer(
            bufferSize(static_cast<GLuint>(buffer)), reinterpret_cast<uintptr_t>(offset),
            gltransfer::attributeBytes(size, static_cast<GLenum>(type)), static_cast<uint64_t>(std::max(stride, 0)));
        drawable.vertices = drawable.bounded ? std::min(drawable.vertices, held) : held;
        drawable.bounded = true;
    }
    return drawable;
}

// The largest of the first count indices, the primitive restart index (when
// the context has one switched on) left out.
template <class T>
uint64_t largestIndex(const T* indices, int64_t count) {
    bool restarts = false;
    uint64_t restart = 0;
    if ((GLEW_VERSION_4_3 || GLEW_ARB_ES3_compatibility) && glIsEnabled(GL_PRIMITIVE_RESTART_FIXED_INDEX)) {
        restarts = true;
        restart = static_cast<T>(~T{0});
    } else if (GLEW_VERSION_3_1 && glIsEnabled(GL_PRIMITIVE_RESTART)) {
        GLint index = 0;
        glGetIntegerv(GL_PRIMITIVE_RESTART_INDEX, &index);
        restarts = true;
        restart = static_cast<uint32_t>(index);
    }
    uint64_t largest = 0;
    for (int64_t i = 0; i < count; ++i)
        if (!restarts || indices[i] != restart) largest = std::max<uint64_t>(largest, indices[i]);
    return largest;
}

// ---------------------------------------------------------------- helpers of the entries

// One new name made by a glGen function, and one name given to a glDelete function.
template <auto& Generate>
lua_Number generated() {
    GLuint name = 0;
    Generate(1, &name);
    return unsignedResult(name);
}
template <auto& Delete>
void deleteOne(GLuint name) {
    Delete(1, &name);
}

// The first value of a parameter, with room for the four of the largest.
template <class T, auto& Get>
lua_Number firstValue(GLuint object, GLenum pname) {
    T values[4] = {};
    Get(object, pname, values);
    return values[0];
}

// The pixels of a texture upload: size bytes from the table at index, in an
// array no smaller than what GL reads for the rectangle.
Scratch uploadPixels(lua_State* L, int index, int64_t size, GLsizei width, GLsizei height, GLenum format, GLenum type) {
    const uint64_t read = gltransfer::pixelBytes(width, height, format, type, pixelStore(false));
    return readTable<GLubyte>(L, index, size, static_cast<int64_t>(std::min<uint64_t>(read, INT64_MAX)), toByte);
}

// The floats that hold what GL reads of a compressed image of imageSize
// bytes and height rows, under the unpack state of compressed images (its
// block layout only where the context has one: asking elsewhere would record
// a GL error).
int64_t compressedFloats(GLsizei imageSize, GLsizei height) {
    gltransfer::CompressedStore store;
    if (GLEW_VERSION_4_2 || GLEW_ARB_compressed_texture_pixel_storage) {
        glGetIntegerv(GL_UNPACK_COMPRESSED_BLOCK_WIDTH, &store.blockWidth);
        glGetIntegerv(GL_UNPACK_COMPRESSED_BLOCK_HEIGHT, &store.blockHeight);
        glGetIntegerv(GL_UNPACK_COMPRESSED_BLOCK_SIZE, &store.blockSize);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &store.rowLength);
        glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &store.skipPixels);
        glGetIntegerv(GL_UNPACK_SKIP_ROWS, &store.skipRows);
    }
    const uint64_t bytes = gltransfer::compressedBytes(imageSize, height, store);
    return static_cast<int64_t>(std::min<uint64_t>(bytes / 4 + (bytes % 4 != 0), INT64_MAX));
}

// program, index: size, type and name of an active attribute or uniform.
template <auto& GetActive>
int activeVariable(lua_State* L, const mgbind::FunctionText& text, GLenum maxLengthName) {
    const HandCall frame(L, text);
    checkArguments<Unsigned, Unsigned>(frame);
    const auto [program, index] = readArguments<Unsigned, Unsigned>(L);
    GLint length = 0;
    glGetProgramiv(program, maxLengthName, &length);
    const Scratch name(static_cast<uint64_t>(std::max(length, 0)) + 1);
    if (!name.ok()) return frame.results(0);
    GLint size = -1;
    GLenum type = static_cast<GLenum>(-1);
    GetActive(program, index, std::max(length, 0) + 1, nullptr, &size, &type, name.as<GLchar>());
    lua_pushnumber(L, signedResult(size));
    lua_pushnumber(L, unsignedResult(type));
    lua_pushstring(L, name.as<char>());
    return frame.results(3);
}

// object: the text GL holds for it (an info log or a source), of the length GL gives.
template <auto& GetLength, auto& GetText>
int textOf(lua_State* L, const mgbind::FunctionText& text, GLenum lengthName) {
    const HandCall frame(L, text);
    checkArguments<Unsigned>(frame);
    const GLuint object = Unsigned::read(L, 1);
    GLint length = 0;
    GetLength(object, lengthName, &length);
    const Scratch held(static_cast<uint64_t>(std::max(length, 0)) + 1);
    if (!held.ok()) return frame.results(0);
    GetText(object, std::max(length, 0) + 1, nullptr, held.as<GLchar>());
    lua_pushstring(L, held.as<char>());
    return frame.results(1);
}

// The type of the active uniform (or uniform array element) at location; 0 when none is there.
GLenum uniformTypeAt(GLuint program, GLint location) {
    if (location < 0) return 0;
    GLenum found = 0;
    anyActive<glGetActiveUniform>(program, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH,
                                  [&](const std::string& uniform, GLint size, GLenum type) {
                                      if (glGetUniformLocation(program, uniform.c_str()) == location) found = type;
                                      // The other elements of an array ("a[0]") have locations of their own.
                                      const size_t bracket = uniform.rfind("[0]");
                                      if (size > 1 && bracket != std::string::npos && bracket + 3 == uniform.size())
                                          for (GLint k = 1; k < size && !found; ++k) {
                                              const std::string element =
                                                  uniform.substr(0, bracket) + "[" + std::to_string(k) + "]";
                                              if (glGetUniformLocation(program, element.c_str()) == location)
                                                  found = type;
                                          }
                                      return found != 0;
                                  });
    return found;
}

// location, count, n, values: GL reads count x components values
// (floats or ints, as Set takes them), and no more are read of the table.
template <class T, int Components, auto& Set>
int uniformVector(lua_State* L, const mgbind::FunctionText& text) {
    const HandCall frame(L, text);
    checkArguments<Signed, Signed, Signed, Table>(frame);
    const auto [location, count] = readArguments<Signed, Signed>(L);
    const int64_t n = countAt(frame, 3);
    const auto convert = [](lua_Number value) {
        if constexpr (std::is_same<T, GLfloat>::value)
            return toFloat(value);
        else
            return toInt(value);
    };
    const int64_t needed = std::max<int64_t>(count, 0) * Components;
    const Scratch values = readTable<T>(L, 4, std::min(n, needed), needed, convert);
    if (!values.ok()) return frame.results(0);
    Set(location, count, values.as<T>());
    return frame.results(0);
}

// location, transpose, n, values: one matrix of Size x Size values, the
// most read of the table.
template <class Transpose, int Size, auto& Set>
int uniformMatrix(lua_State* L, const mgbind::FunctionText& text) {
    const HandCall frame(L, text);
    checkArguments<Signed, Transpose, Signed, Table>(frame);
    const auto [location, transpose] = readArguments<Signed, Transpose>(L);
    const int64_t n = countAt(frame, 3);
    const Scratch values = readTable<GLfloat>(L, 4, std::min<int64_t>(n, Size * Size), Size * Size, toFloat);
    if (!values.ok()) return frame.results(0);
    Set(location, 1, transpose, values.as<GLfloat>());
    return frame.results(0);
}

// index, n, values: GL reads Components values, the most read of the table.
template <int Components, auto& Set>
int vertexAttribVector(lua_State* L, const mgbind::FunctionText& text) {
    const HandCall frame(L, text);
    checkArguments<Signed, Signed, Table>(frame);
    const GLint index = Signed::read(L, 1);
    const int64_t n = countAt(frame, 2);
    const Scratch values = readTable<GLfloat>(L, 3, std::min<int64_t>(n, Components), Components, toFloat);
    if (!values.ok()) return frame.results(0);
    Set(static_cast<GLuint>(index), values.as<GLfloat>());
    return frame.results(0);
}

}  // namespace

// ---------------------------------------------------------------- buffers, textures, framebuffers, renderbuffers

int lua_glGetSupportedExtensions(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glGetSupportedExtensions);
    checkArguments<>(frame);
    const char* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::vector<std::string> names = text ? gltransfer::splitExtensionNames(text) : std::vector<std::string>();
    lua_createtable(L, static_cast<int>(names.size()), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        lua_pushlstring(L, names[i].data(), names[i].size());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return frame.results(1);
}

int lua_glActiveTexture(lua_State* L) {
    return entry<NoResult, glActiveTexture, Unsigned>(L, mgtext::lua_glActiveTexture);
}
int lua_glBindBuffer(lua_State* L) {
    return entry<NoResult, glBindBuffer, Unsigned, Unsigned>(L, mgtext::lua_glBindBuffer);
}
int lua_glBindFramebuffer(lua_State* L) {
    return entry<NoResult, glBindFramebuffer, Unsigned, Unsigned>(L, mgtext::lua_glBindFramebuffer);
}
int lua_glBindRenderbuffer(lua_State* L) {
    return entry<NoResult, glBindRenderbuffer, Unsigned, Unsigned>(L, mgtext::lua_glBindRenderbuffer);
}
int lua_glBindTexture(lua_State* L) {
    return entry<NoResult, glBindTexture, Unsigned, Unsigned>(L, mgtext::lua_glBindTexture);
}
int lua_glBlendColor(lua_State* L) {
    return entry<NoResult, glBlendColor, Float, Float, Float, Float>(L, mgtext::lua_glBlendColor);
}
int lua_glBlendEquation(lua_State* L) {
    return entry<NoResult, glBlendEquation, Unsigned>(L, mgtext::lua_glBlendEquation);
}
int lua_glBlendEquationSeparate(lua_State* L) {
    return entry<NoResult, glBlendEquationSeparate, Unsigned, Unsigned>(L, mgtext::lua_glBlendEquationSeparate);
}
int lua_glBlendFunc(lua_State* L) {
    return entry<NoResult, glBlendFunc, Unsigned, Unsigned>(L, mgtext::lua_glBlendFunc);
}
int lua_glBlendFuncSeparate(lua_State* L) {
    return entry<NoResult, glBlendFuncSeparate, Unsigned, Unsigned, Unsigned, Unsigned>(
        L, mgtext::lua_glBlendFuncSeparate);
}

// target, count, data, usage: count floats, count x 4 bytes.
int lua_glBufferData(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glBufferData);
    checkArguments<Unsigned, Signed, Table, Unsigned>(frame);
    const GLenum target = Unsigned::read(L, 1);
    const int64_t count = countAt(frame, 2);
    const GLenum usage = Unsigned::read(L, 4);
    const Scratch data = readTable<GLfloat>(L, 3, count, 0, toFloat);
    if (!data.ok()) return frame.results(0);
    glBufferData(target, static_cast<GLsizeiptr>(count * 4), data.as<GLfloat>(), usage);
    return frame.results(0);
}

// target, offset, count, data: offset and count in floats.
int lua_glBufferSubData(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glBufferSubData);
    checkArguments<Unsigned, Signed, Signed, Table>(frame);
    const GLenum target = Unsigned::read(L, 1);
    const int64_t offset = Signed::read(L, 2);
    const int64_t count = countAt(frame, 3);
    const Scratch data = readTable<GLfloat>(L, 4, count, 0, toFloat);
    if (!data.ok()) return frame.results(0);
    glBufferSubData(target, static_cast<GLintptr>(offset * 4), static_cast<GLsizeiptr>(count * 4), data.as<GLfloat>());
    return frame.results(0);
}

int lua_glCheckFramebufferStatus(lua_State* L) {
    return entry<UnsignedResult, glCheckFramebufferStatus, Unsigned>(L, mgtext::lua_glCheckFramebufferStatus);
}
int lua_glClear(lua_State* L) { return entry<NoResult, glClear, Unsigned>(L, mgtext::lua_glClear); }
int lua_glClearColor(lua_State* L) {
    return entry<NoResult, glClearColor, Float, Float, Float, Float>(L, mgtext::lua_glClearColor);
}
int lua_glClearDepthf(lua_State* L) { return entry<NoResult, glClearDepthf, Float>(L, mgtext::lua_glClearDepthf); }
int lua_glClearStencil(lua_State* L) {
    return entry<NoResult, glClearStencil, Unsigned>(L, mgtext::lua_glClearStencil);
}
int lua_glColorMask(lua_State* L) {
    return entry<NoResult, glColorMask, Byte, Byte, Byte, Byte>(L, mgtext::lua_glColorMask);
}

// ..., imageSize, count, data: count floats, in an array no smaller than
// what GL reads (imageSize bytes, more under a block layout).
int lua_glCompressedTexImage2D(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glCompressedTexImage2D);
    checkArguments<Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed, Signed, Table>(frame);
    const auto [target, level, format, width, height, border, imageSize] =
        readArguments<Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed>(L);
    const int64_t count = countAt(frame, 8);
    const Scratch data = readTable<GLfloat>(L, 9, count, compressedFloats(imageSize, height), toFloat);
    if (!data.ok()) return frame.results(0);
    glCompressedTexImage2D(target, level, format, width, height, border, imageSize, data.as<GLfloat>());
    return frame.results(0);
}

int lua_glCompressedTexSubImage2D(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glCompressedTexSubImage2D);
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Signed, Signed, Table>(frame);
    const auto [target, level, x, y, width, height, format, imageSize] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Signed>(L);
    const int64_t count = countAt(frame, 9);
    const Scratch data = readTable<GLfloat>(L, 10, count, compressedFloats(imageSize, height), toFloat);
    if (!data.ok()) return frame.results(0);
    glCompressedTexSubImage2D(target, level, x, y, width, height, format, imageSize, data.as<GLfloat>());
    return frame.results(0);
}

int lua_glCopyTexImage2D(lua_State* L) {
    return entry<NoResult, glCopyTexImage2D, Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed, Signed>(
        L, mgtext::lua_glCopyTexImage2D);
}
int lua_glCopyTexSubImage2D(lua_State* L) {
    return entry<NoResult, glCopyTexSubImage2D, Unsigned, Signed, Signed, Signed, Signed, Signed, Signed, Signed>(
        L, mgtext::lua_glCopyTexSubImage2D);
}
int lua_glCullFace(lua_State* L) { return entry<NoResult, glCullFace, Unsigned>(L, mgtext::lua_glCullFace); }
int lua_glDeleteBuffers(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glDeleteBuffers, deleteOne<glDeleteBuffers>);
}
int lua_glDeleteFramebuffers(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glDeleteFramebuffers, deleteOne<glDeleteFramebuffers>);
}
int lua_glDeleteRenderbuffers(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glDeleteRenderbuffers, deleteOne<glDeleteRenderbuffers>);
}
int lua_glDeleteTextures(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glDeleteTextures, deleteOne<glDeleteTextures>);
}
int lua_glDepthFunc(lua_State* L) { return entry<NoResult, glDepthFunc, Unsigned>(L, mgtext::lua_glDepthFunc); }
int lua_glDepthMask(lua_State* L) { return entry<NoResult, glDepthMask, Byte>(L, mgtext::lua_glDepthMask); }
int lua_glDepthRangef(lua_State* L) {
    return entry<NoResult, glDepthRangef, Float, Float>(L, mgtext::lua_glDepthRangef);
}
int lua_glDisable(lua_State* L) { return entry<NoResult, glDisable, Unsigned>(L, mgtext::lua_glDisable); }

// Raises the entry's error for a draw of vertices first..first+count-1
// beyond what it may take (without arrays only the count matters).
void checkVertices(const HandCall& frame, const Drawable& drawable, uint64_t first, uint64_t count, int index) {
    if (count == 0 || (drawable.bounded ? first + count : count) <= drawable.vertices) return;
    failArgument(frame, index,
                 drawable.bounded ? "count of vertices that the enabled arrays hold"
                                  : "count of at most 1048576 vertices");
}

// mode, first, count. A count below 0 stays negative (GL refuses it with
// GL_INVALID_VALUE) instead of wrapping around to a large one.
int lua_glDrawArrays(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glDrawArrays);
    checkArguments<Unsigned, Unsigned, Unsigned>(frame);
    const auto [mode, first, count] = readArguments<Unsigned, Unsigned, Unsigned>(L);
    const GLsizei drawn = tolua_tonumber(L, 3, 0) < 0 ? -1 : static_cast<GLsizei>(count);
    const Drawable drawable = drawableVertices(frame);
    if (drawn > 0) checkVertices(frame, drawable, first, static_cast<uint64_t>(drawn), 3);
    glDrawArrays(mode, static_cast<GLint>(first), drawn);
    return frame.results(0);
}

// The indices that a draw of count elements reads: none beyond what the
// draw may take, and without enabled arrays no more than it may take.
template <class T>
void checkIndices(const HandCall& frame, const Drawable& drawable, const T* indices, int64_t count, int index) {
    if (count <= 0) return;
    if (!drawable.bounded)
        checkVertices(frame, drawable, 0, static_cast<uint64_t>(count), 2);
    else if (largestIndex(indices, count) >= drawable.vertices)
        failArgument(frame, index, "indices of vertices that the enabled arrays hold");
}

void checkIndices(const HandCall& frame, const Drawable& drawable, const void* indices, GLenum type, int64_t count,
                  int index) {
    if (type == GL_UNSIGNED_BYTE)
        checkIndices(frame, drawable, static_cast<const GLubyte*>(indices), count, index);
    else if (type == GL_UNSIGNED_SHORT)
        checkIndices(frame, drawable, static_cast<const GLushort*>(indices), count, index);
    else
        checkIndices(frame, drawable, static_cast<const GLuint*>(indices), count, index);
}

// mode, count, type, size [, indices]: size indices from the table, count
// drawn; with size 0 count indices from the bound element buffer, which
// must hold them.
int lua_glDrawElements(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glDrawElements);
    checkArguments<Unsigned, Signed, Unsigned, Unsigned, OptionalTable>(frame);
    const auto [mode, count, type] = readArguments<Unsigned, Signed, Unsigned>(L);
    const int64_t size = unsignedCountAt(frame, 4);
    uint64_t indexBytes = 0;
    switch (type) {
        case GL_UNSIGNED_BYTE: indexBytes = 1; break;
        case GL_UNSIGNED_SHORT: indexBytes = 2; break;
        case GL_UNSIGNED_INT: indexBytes = 4; break;
        default: return frame.results(0);  // no index type: nothing is drawn
    }
    GLint elementBuffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    if (size == 0) {
        // Indices from the element buffer; without one GL would read address 0.
        if (!elementBuffer) return frame.results(0);
        const Drawable drawable = drawableVertices(frame);
        if (count > 0) {
            GLint held = 0;
            glGetBufferParameteriv(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE, &held);
            const uint64_t bytes = gltransfer::timesCount(count, indexBytes);
            if (bytes > static_cast<uint64_t>(std::max(held, 0)))
                failArgument(frame, 2, "count of indices that the element buffer holds");
            const Scratch stored(bytes);
            if (!stored.ok()) return frame.results(0);
            glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), stored.as<void>());
            checkIndices(frame, drawable, stored.as<void>(), type, count, 2);
        }
        glDrawElements(mode, count, type, nullptr);
        return frame.results(0);
    }
    const int64_t elements = std::max<int64_t>(size, count);
    Scratch indices(gltransfer::timesCount(elements, indexBytes));
    if (!indices.ok()) return frame.results(0);
    if (lua_istable(L, 5)) {
        if (indexBytes == 1)
            gltransfer::readNumbers(L, 5, size, indices.as<GLubyte>(), toByte);
        else if (indexBytes == 2)
            gltransfer::readNumbers(L, 5, size, indices.as<GLushort>(), [](lua_Number n) { return conv::toUInt16(n); });
        else
            gltransfer::readNumbers(L, 5, size, indices.as<GLuint>(), [](lua_Number n) { return conv::toUInt32(n); });
    }
    checkIndices(frame, drawableVertices(frame), indices.as<void>(), type, count, 5);
    // The indices are the table's: a bound element buffer would take the pointer for an offset.
    if (elementBuffer) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(mode, count, type, indices.as<void>());
    if (elementBuffer) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(elementBuffer));
    return frame.results(0);
}

int lua_glEnable(lua_State* L) { return entry<NoResult, glEnable, Unsigned>(L, mgtext::lua_glEnable); }
int lua_glFinish(lua_State* L) { return entry<NoResult, glFinish>(L, mgtext::lua_glFinish); }
int lua_glFlush(lua_State* L) { return entry<NoResult, glFlush>(L, mgtext::lua_glFlush); }
int lua_glFramebufferRenderbuffer(lua_State* L) {
    return entry<NoResult, glFramebufferRenderbuffer, Unsigned, Unsigned, Unsigned, Unsigned>(
        L, mgtext::lua_glFramebufferRenderbuffer);
}
int lua_glFramebufferTexture2D(lua_State* L) {
    return entry<NoResult, glFramebufferTexture2D, Unsigned, Unsigned, Unsigned, Unsigned, Signed>(
        L, mgtext::lua_glFramebufferTexture2D);
}
int lua_glFrontFace(lua_State* L) { return entry<NoResult, glFrontFace, Unsigned>(L, mgtext::lua_glFrontFace); }
int lua_glGenBuffers(lua_State* L) { return call<>(L, mgtext::lua_glGenBuffers, generated<glGenBuffers>); }
// The number argument is required and has no effect (so for renderbuffers).
int lua_glGenFramebuffers(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glGenFramebuffers, [](GLuint) { return generated<glGenFramebuffers>(); });
}
int lua_glGenRenderbuffers(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glGenRenderbuffers, [](GLuint) { return generated<glGenRenderbuffers>(); });
}
int lua_glGenTextures(lua_State* L) { return call<>(L, mgtext::lua_glGenTextures, generated<glGenTextures>); }
int lua_glGenerateMipmap(lua_State* L) {
    return entry<NoResult, glGenerateMipmap, Unsigned>(L, mgtext::lua_glGenerateMipmap);
}
int lua_glGetTexParameterfv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, mgtext::lua_glGetTexParameterfv, firstValue<GLfloat, glGetTexParameterfv>);
}
int lua_glHint(lua_State* L) { return entry<NoResult, glHint, Unsigned, Unsigned>(L, mgtext::lua_glHint); }
int lua_glIsBuffer(lua_State* L) { return entry<BooleanResult, glIsBuffer, Unsigned>(L, mgtext::lua_glIsBuffer); }
int lua_glIsEnabled(lua_State* L) { return entry<BooleanResult, glIsEnabled, Unsigned>(L, mgtext::lua_glIsEnabled); }
int lua_glIsFramebuffer(lua_State* L) {
    return entry<BooleanResult, glIsFramebuffer, Unsigned>(L, mgtext::lua_glIsFramebuffer);
}
int lua_glIsRenderbuffer(lua_State* L) {
    return entry<BooleanResult, glIsRenderbuffer, Unsigned>(L, mgtext::lua_glIsRenderbuffer);
}
int lua_glIsTexture(lua_State* L) { return entry<BooleanResult, glIsTexture, Unsigned>(L, mgtext::lua_glIsTexture); }
int lua_glLineWidth(lua_State* L) { return entry<NoResult, glLineWidth, Float>(L, mgtext::lua_glLineWidth); }
int lua_glPixelStorei(lua_State* L) {
    return entry<NoResult, glPixelStorei, Unsigned, Signed>(L, mgtext::lua_glPixelStorei);
}
int lua_glPolygonOffset(lua_State* L) {
    return entry<NoResult, glPolygonOffset, Float, Float>(L, mgtext::lua_glPolygonOffset);
}

// x, y, width, height, format, type, size: a table of the first size bytes
// of the read, at most the bytes that the rectangle fills. The buffer GL
// writes into is never smaller than the rectangle it writes.
int lua_glReadPixels(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glReadPixels);
    checkArguments<Signed, Signed, Signed, Signed, Unsigned, Unsigned, Signed>(frame);
    const auto [x, y, width, height, format, type] =
        readArguments<Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const uint64_t written = gltransfer::pixelBytes(width, height, format, type, pixelStore(true));
    const int64_t size = static_cast<int64_t>(std::min(static_cast<uint64_t>(countAt(frame, 7)), written));
    Scratch pixels(written);
    if (!pixels.ok()) return frame.results(0);
    glReadPixels(x, y, width, height, format, type, pixels.as<void>());
    const GLubyte* bytes = pixels.as<GLubyte>();
    lua_createtable(L, static_cast<int>(size), 0);
    for (int64_t i = 0; i < size; ++i) {
        lua_pushnumber(L, bytes[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return frame.results(1);
}

int lua_glRenderbufferStorage(lua_State* L) {
    return entry<NoResult, glRenderbufferStorage, Unsigned, Unsigned, Signed, Signed>(
        L, mgtext::lua_glRenderbufferStorage);
}
int lua_glSampleCoverage(lua_State* L) {
    return entry<NoResult, glSampleCoverage, Float, Byte>(L, mgtext::lua_glSampleCoverage);
}
int lua_glScissor(lua_State* L) {
    return entry<NoResult, glScissor, Signed, Signed, Signed, Signed>(L, mgtext::lua_glScissor);
}
int lua_glStencilFunc(lua_State* L) {
    return entry<NoResult, glStencilFunc, Unsigned, Signed, Unsigned>(L, mgtext::lua_glStencilFunc);
}
int lua_glStencilFuncSeparate(lua_State* L) {
    return entry<NoResult, glStencilFuncSeparate, Unsigned, Unsigned, Signed, Unsigned>(
        L, mgtext::lua_glStencilFuncSeparate);
}
int lua_glStencilMask(lua_State* L) { return entry<NoResult, glStencilMask, Unsigned>(L, mgtext::lua_glStencilMask); }
int lua_glStencilMaskSeparate(lua_State* L) {
    return entry<NoResult, glStencilMaskSeparate, Unsigned, Unsigned>(L, mgtext::lua_glStencilMaskSeparate);
}
int lua_glStencilOp(lua_State* L) {
    return entry<NoResult, glStencilOp, Unsigned, Unsigned, Unsigned>(L, mgtext::lua_glStencilOp);
}
int lua_glStencilOpSeparate(lua_State* L) {
    return entry<NoResult, glStencilOpSeparate, Unsigned, Unsigned, Unsigned, Unsigned>(
        L, mgtext::lua_glStencilOpSeparate);
}

// target, level, internalformat, width, height, border, format, type, size, pixels.
int lua_glTexImage2D(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glTexImage2D);
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned, Unsigned, Table>(frame);
    const auto [target, level, internalFormat, width, height, border, format, type] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const int64_t size = unsignedCountAt(frame, 9);
    const Scratch pixels = uploadPixels(L, 10, size, width, height, format, type);
    if (!pixels.ok()) return frame.results(0);
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels.as<void>());
    return frame.results(0);
}

int lua_glTexParameterf(lua_State* L) {
    return entry<NoResult, glTexParameterf, Unsigned, Unsigned, Float>(L, mgtext::lua_glTexParameterf);
}
int lua_glTexParameteri(lua_State* L) {
    return entry<NoResult, glTexParameteri, Unsigned, Unsigned, Signed>(L, mgtext::lua_glTexParameteri);
}

// target, level, xoffset, yoffset, width, height, format, type, size, pixels.
int lua_glTexSubImage2D(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glTexSubImage2D);
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned, Unsigned, Table>(frame);
    const auto [target, level, x, y, width, height, format, type] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const int64_t size = unsignedCountAt(frame, 9);
    const Scratch pixels = uploadPixels(L, 10, size, width, height, format, type);
    if (!pixels.ok()) return frame.results(0);
    glTexSubImage2D(target, level, x, y, width, height, format, type, pixels.as<void>());
    return frame.results(0);
}

// ---------------------------------------------------------------- shaders and programs

int lua_glAttachShader(lua_State* L) {
    return entry<NoResult, glAttachShader, Unsigned, Unsigned>(L, mgtext::lua_glAttachShader);
}
int lua_glBindAttribLocation(lua_State* L) {
    return entry<NoResult, glBindAttribLocation, Unsigned, Unsigned, Text>(L, mgtext::lua_glBindAttribLocation);
}
int lua_glCompileShader(lua_State* L) {
    return entry<NoResult, glCompileShader, Unsigned>(L, mgtext::lua_glCompileShader);
}
int lua_glCreateProgram(lua_State* L) { return entry<SignedResult, glCreateProgram>(L, mgtext::lua_glCreateProgram); }
int lua_glCreateShader(lua_State* L) {
    return entry<SignedResult, glCreateShader, Unsigned>(L, mgtext::lua_glCreateShader);
}
int lua_glDeleteProgram(lua_State* L) {
    return entry<NoResult, glDeleteProgram, Unsigned>(L, mgtext::lua_glDeleteProgram);
}
int lua_glDeleteShader(lua_State* L) {
    return entry<NoResult, glDeleteShader, Unsigned>(L, mgtext::lua_glDeleteShader);
}
int lua_glDetachShader(lua_State* L) {
    return entry<NoResult, glDetachShader, Unsigned, Unsigned>(L, mgtext::lua_glDetachShader);
}
// The engine's state cache cannot know what the script switched.
int lua_glDisableVertexAttribArray(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glDisableVertexAttribArray, [](GLuint index) {
        glDisableVertexAttribArray(index);
        mg::GL::invalidateStateCache();
    });
}
int lua_glEnableVertexAttribArray(lua_State* L) {
    return call<Unsigned>(L, mgtext::lua_glEnableVertexAttribArray, [](GLuint index) {
        glEnableVertexAttribArray(index);
        mg::GL::invalidateStateCache();
    });
}

int lua_glGetActiveAttrib(lua_State* L) {
    return activeVariable<glGetActiveAttrib>(L, mgtext::lua_glGetActiveAttrib, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH);
}
int lua_glGetActiveUniform(lua_State* L) {
    return activeVariable<glGetActiveUniform>(L, mgtext::lua_glGetActiveUniform, GL_ACTIVE_UNIFORM_MAX_LENGTH);
}

int lua_glGetAttachedShaders(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glGetAttachedShaders);
    checkArguments<Unsigned>(frame);
    const GLuint program = Unsigned::read(L, 1);
    GLint count = 0;
    glGetProgramiv(program, GL_ATTACHED_SHADERS, &count);
    count = std::max(count, 0);
    const Scratch names(gltransfer::timesCount(count, sizeof(GLuint)));
    if (!names.ok()) return frame.results(0);
    GLsizei written = 0;
    glGetAttachedShaders(program, count, &written, names.as<GLuint>());
    lua_createtable(L, count, 0);
    for (GLint i = 0; i < count; ++i) {
        lua_pushnumber(L, unsignedResult(names.as<GLuint>()[i]));
        lua_rawseti(L, -2, i + 1);
    }
    return frame.results(1);
}

int lua_glGetAttribLocation(lua_State* L) {
    return entry<SignedResult, glGetAttribLocation, Unsigned, Text>(L, mgtext::lua_glGetAttribLocation);
}
int lua_glGetError(lua_State* L) { return entry<SignedResult, glGetError>(L, mgtext::lua_glGetError); }

int lua_glGetProgramInfoLog(lua_State* L) {
    return textOf<glGetProgramiv, glGetProgramInfoLog>(L, mgtext::lua_glGetProgramInfoLog, GL_INFO_LOG_LENGTH);
}
int lua_glGetProgramiv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, mgtext::lua_glGetProgramiv, firstValue<GLint, glGetProgramiv>);
}
int lua_glGetShaderInfoLog(lua_State* L) {
    return textOf<glGetShaderiv, glGetShaderInfoLog>(L, mgtext::lua_glGetShaderInfoLog, GL_INFO_LOG_LENGTH);
}
int lua_glGetShaderSource(lua_State* L) {
    return textOf<glGetShaderiv, glGetShaderSource>(L, mgtext::lua_glGetShaderSource, GL_SHADER_SOURCE_LENGTH);
}
int lua_glGetShaderiv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, mgtext::lua_glGetShaderiv, firstValue<GLint, glGetShaderiv>);
}
int lua_glGetUniformLocation(lua_State* L) {
    return entry<SignedResult, glGetUniformLocation, Unsigned, Text>(L, mgtext::lua_glGetUniformLocation);
}

// program, location: the value of the uniform there, as a table.
int lua_glGetUniformfv(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glGetUniformfv);
    checkArguments<Unsigned, Unsigned>(frame);
    const auto [program, location] = readArguments<Unsigned, Unsigned>(L);
    int components = 0;
    bool isFloat = true;
    switch (uniformTypeAt(program, static_cast<GLint>(location))) {
        case GL_FLOAT: components = 1; break;
        case GL_FLOAT_VEC2: components = 2; break;
        case GL_FLOAT_VEC3: components = 3; break;
        case GL_FLOAT_VEC4: components = 4; break;
        case GL_INT: components = 1, isFloat = false; break;
        case GL_INT_VEC2: components = 2, isFloat = false; break;
        case GL_INT_VEC3: components = 3, isFloat = false; break;
        case GL_INT_VEC4: components = 4, isFloat = false; break;
        case GL_FLOAT_MAT2: components = 4; break;
        case GL_FLOAT_MAT3: components = 9; break;
        case GL_FLOAT_MAT4: components = 16; break;
        default:
            failArgument(frame, 2, "location of a float or int uniform");
            return frame.results(0);
    }
    // Room for the largest type whatever GL writes.
    GLfloat floats[16] = {};
    GLint ints[16] = {};
    if (isFloat)
        glGetUniformfv(program, static_cast<GLint>(location), floats);
    else
        glGetUniformiv(program, static_cast<GLint>(location), ints);
    lua_createtable(L, components, 0);
    for (int i = 0; i < components; ++i) {
        lua_pushnumber(L, isFloat ? static_cast<lua_Number>(floats[i]) : static_cast<lua_Number>(ints[i]));
        lua_rawseti(L, -2, i + 1);
    }
    return frame.results(1);
}

int lua_glIsProgram(lua_State* L) { return entry<BooleanResult, glIsProgram, Unsigned>(L, mgtext::lua_glIsProgram); }
int lua_glIsShader(lua_State* L) { return entry<BooleanResult, glIsShader, Unsigned>(L, mgtext::lua_glIsShader); }
int lua_glLinkProgram(lua_State* L) { return entry<NoResult, glLinkProgram, Unsigned>(L, mgtext::lua_glLinkProgram); }
int lua_glReleaseShaderCompiler(lua_State* L) {
    return entry<NoResult, glReleaseShaderCompiler>(L, mgtext::lua_glReleaseShaderCompiler);
}
int lua_glShaderSource(lua_State* L) {
    return call<Signed, Text>(L, mgtext::lua_glShaderSource, [](GLint shader, const char* source) {
        glShaderSource(static_cast<GLuint>(shader), 1, &source, nullptr);
    });
}

// ---------------------------------------------------------------- uniforms

int lua_glUniform1f(lua_State* L) { return entry<NoResult, glUniform1f, Signed, Float>(L, mgtext::lua_glUniform1f); }
int lua_glUniform1i(lua_State* L) { return entry<NoResult, glUniform1i, Signed, Signed>(L, mgtext::lua_glUniform1i); }
int lua_glUniform2f(lua_State* L) {
    return entry<NoResult, glUniform2f, Signed, Float, Float>(L, mgtext::lua_glUniform2f);
}
int lua_glUniform2i(lua_State* L) {
    return entry<NoResult, glUniform2i, Signed, Signed, Signed>(L, mgtext::lua_glUniform2i);
}
int lua_glUniform3f(lua_State* L) {
    return entry<NoResult, glUniform3f, Signed, Float, Float, Float>(L, mgtext::lua_glUniform3f);
}
int lua_glUniform3i(lua_State* L) {
    return entry<NoResult, glUniform3i, Signed, Signed, Signed, Signed>(L, mgtext::lua_glUniform3i);
}
int lua_glUniform4f(lua_State* L) {
    return entry<NoResult, glUniform4f, Signed, Float, Float, Float, Float>(L, mgtext::lua_glUniform4f);
}
int lua_glUniform4i(lua_State* L) {
    return entry<NoResult, glUniform4i, Signed, Signed, Signed, Signed, Signed>(L, mgtext::lua_glUniform4i);
}

int lua_glUniform1fv(lua_State* L) { return uniformVector<GLfloat, 1, glUniform1fv>(L, mgtext::lua_glUniform1fv); }
int lua_glUniform1iv(lua_State* L) { return uniformVector<GLint, 1, glUniform1iv>(L, mgtext::lua_glUniform1iv); }
int lua_glUniform2fv(lua_State* L) { return uniformVector<GLfloat, 2, glUniform2fv>(L, mgtext::lua_glUniform2fv); }
int lua_glUniform2iv(lua_State* L) { return uniformVector<GLint, 2, glUniform2iv>(L, mgtext::lua_glUniform2iv); }
int lua_glUniform3fv(lua_State* L) { return uniformVector<GLfloat, 3, glUniform3fv>(L, mgtext::lua_glUniform3fv); }
int lua_glUniform3iv(lua_State* L) { return uniformVector<GLint, 3, glUniform3iv>(L, mgtext::lua_glUniform3iv); }
int lua_glUniform4fv(lua_State* L) { return uniformVector<GLfloat, 4, glUniform4fv>(L, mgtext::lua_glUniform4fv); }
int lua_glUniform4iv(lua_State* L) { return uniformVector<GLint, 4, glUniform4iv>(L, mgtext::lua_glUniform4iv); }

int lua_glUniformMatrix2fv(lua_State* L) {
    return uniformMatrix<Byte, 2, glUniformMatrix2fv>(L, mgtext::lua_glUniformMatrix2fv);
}
int lua_glUniformMatrix3fv(lua_State* L) {
    return uniformMatrix<Byte, 3, glUniformMatrix3fv>(L, mgtext::lua_glUniformMatrix3fv);
}
int lua_glUniformMatrix4fv(lua_State* L) {
    return uniformMatrix<Boolean, 4, glUniformMatrix4fv>(L, mgtext::lua_glUniformMatrix4fv);
}

int lua_glUseProgram(lua_State* L) { return entry<NoResult, glUseProgram, Unsigned>(L, mgtext::lua_glUseProgram); }
int lua_glValidateProgram(lua_State* L) {
    return entry<NoResult, glValidateProgram, Unsigned>(L, mgtext::lua_glValidateProgram);
}

// ---------------------------------------------------------------- vertex attributes

int lua_glVertexAttrib1f(lua_State* L) {
    return entry<NoResult, glVertexAttrib1f, Unsigned, Float>(L, mgtext::lua_glVertexAttrib1f);
}
int lua_glVertexAttrib2f(lua_State* L) {
    return entry<NoResult, glVertexAttrib2f, Unsigned, Float, Float>(L, mgtext::lua_glVertexAttrib2f);
}
int lua_glVertexAttrib3f(lua_State* L) {
    return entry<NoResult, glVertexAttrib3f, Unsigned, Float, Float, Float>(L, mgtext::lua_glVertexAttrib3f);
}
int lua_glVertexAttrib4f(lua_State* L) {
    return entry<NoResult, glVertexAttrib4f, Unsigned, Float, Float, Float, Float>(L, mgtext::lua_glVertexAttrib4f);
}

int lua_glVertexAttrib1fv(lua_State* L) {
    return vertexAttribVector<1, glVertexAttrib1fv>(L, mgtext::lua_glVertexAttrib1fv);
}
int lua_glVertexAttrib2fv(lua_State* L) {
    return vertexAttribVector<2, glVertexAttrib2fv>(L, mgtext::lua_glVertexAttrib2fv);
}
int lua_glVertexAttrib3fv(lua_State* L) {
    return vertexAttribVector<3, glVertexAttrib3fv>(L, mgtext::lua_glVertexAttrib3fv);
}
int lua_glVertexAttrib4fv(lua_State* L) {
    return vertexAttribVector<4, glVertexAttrib4fv>(L, mgtext::lua_glVertexAttrib4fv);
}

// index, size, type, normalized, stride, offset: the offset is a byte offset
// into the bound array buffer, which there must be.
int lua_glVertexAttribPointer(lua_State* L) {
    const HandCall frame(L, mgtext::lua_glVertexAttribPointer);
    checkArguments<Unsigned, Signed, Unsigned, Boolean, Signed, Unsigned>(frame);
    const auto [index, size, type, normalized, stride, offset] =
        readArguments<Unsigned, Signed, Unsigned, Boolean, Signed, Unsigned>(L);
    GLint buffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    if (!buffer) failArgument(frame, 6, "offset into a bound array buffer");
    glVertexAttribPointer(index, size, type, normalized, stride, reinterpret_cast<const void*>(uintptr_t(offset)));
    return frame.results(0);
}

int lua_glViewport(lua_State* L) {
    return entry<NoResult, glViewport, Signed, Signed, Signed, Signed>(L, mgtext::lua_glViewport);
}
int lua_glEnableVertexAttribs(lua_State* L) {
    return call<Signed>(L, mgtext::lua_glEnableVertexAttribs,
                        [](GLint flags) { mg::GL::enableVertexAttribs(static_cast<uint32_t>(flags)); });
}
