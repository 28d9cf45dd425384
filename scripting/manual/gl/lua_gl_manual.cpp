// The global table gl: one Lua function per OpenGL ES 2.0 function, over the
// view's GL context. Every entry checks all its arguments first (a number,
// table, string or boolean each, and nothing after the last), then converts
// them, calls GL once and pushes its result. Data from scripts is read into a
// zero-filled temporary array that is never smaller than what GL reads or
// writes; a negative count or size is an argument error.
#include "engine/platform/GLPrototypes.h"

#include "scripting/auto/lua_gl_auto.h"

#include <tolua++.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Director.h"
#include "engine/renderer/GLStateCache.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/manual/gl/GLTransfer.h"
#include "scripting/support/BindingSupport.h"

namespace {

using gltransfer::Scratch;

// ---------------------------------------------------------------- arguments

// How a Lua argument becomes the value of a GL parameter.
struct Unsigned {  // the low 32 bits of the number truncated toward zero (GLenum, GLuint, GLbitfield)
    using Type = GLuint;
    // All four number kinds accept exactly the same Lua values (tolua_isnumber); they differ only
    // in how read converts the number. Wrapping to the low 32 bits means 4294967297 reads as 1 and
    // -1 reads as 4294967295.
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    static Type read(lua_State* L, int i) { return conv::toUInt32(tolua_tonumber(L, i, 0)); }
};
struct Signed {  // truncated toward zero to 32 bits (GLint, GLsizei)
    using Type = GLint;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    // Truncation toward zero means -2.7 reads as -2 and 2.7 as 2.
    static Type read(lua_State* L, int i) { return conv::toInt32(tolua_tonumber(L, i, 0)); }
};
struct Float {  // single precision (GLfloat, GLclampf)
    using Type = GLfloat;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    // Narrows the Lua number to single precision, so digits beyond float precision are lost before
    // GL sees the value.
    static Type read(lua_State* L, int i) { return conv::toFloat(tolua_tonumber(L, i, 0)); }
};
struct Byte {  // the low 8 bits of the number truncated toward zero (GLboolean)
    using Type = GLboolean;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isnumber(L, i, 0, err); }
    // Only the low 8 bits survive, so 257 reads as 1 (true) while 256 reads as 0 (false), even
    // though both are non-zero in Lua.
    static Type read(lua_State* L, int i) { return conv::toUInt8(tolua_tonumber(L, i, 0)); }
};
struct Boolean {  // a Lua boolean; nil is false
    using Type = GLboolean;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isboolean(L, i, 0, err); }
    // Any value Lua treats as true becomes GL_TRUE, so only false and nil give GL_FALSE.
    static Type read(lua_State* L, int i) { return tolua_toboolean(L, i, 0) ? GL_TRUE : GL_FALSE; }
};
struct Text {  // a string (a number as its text); nil is the empty text
    using Type = const char*;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_isstring(L, i, 0, err); }
    static Type read(lua_State* L, int i) {
        // The pointer belongs to Lua's string and stays valid while the argument remains on the
        // stack, which covers the whole entry call.
        const char* text = tolua_tostring(L, i, nullptr);
        // The fallback keeps GL from ever receiving a null name or source pointer.
        return text ? text : "";
    }
};
struct Table {  // a table, read by the entry itself: its stack index
    using Type = int;
    static bool check(lua_State* L, int i, tolua_Error* err) { return tolua_istable(L, i, 0, err); }
    // Nothing is converted here; the entry passes this index to readTable, which reads the table's
    // elements.
    static Type read(lua_State*, int i) { return i; }
};

void requireContext(lua_State* L, const char* glName) {
    // luaL_error does not return, so every entry goes on to call GL only while the view's context
    // is current.
    if (!mg::Director::getInstance()->makeGLContextCurrent())
        luaL_error(L, "no GL context in function '%s'", glName);
}

// Checks the arguments in order and that nothing follows them, then that
// there is a GL context; raises the entry's error otherwise.
template <class... Kinds>
void checkArguments(lua_State* L, const char* glName) {
    // err is filled by whichever check fails first and is then handed to raiseFerror for the
    // message.
    tolua_Error err;
    int i = 1;
    // && evaluates its operands left to right, so i++ gives each kind its own stack index and the
    // first failure stops the rest. After the fold, i is one past the last argument; tolua_isnoobj
    // rejects anything there. For example, call<Unsigned, Unsigned> given three arguments fails at
    // index 3.
    if (!((Kinds::check(L, i++, &err) && ...) && tolua_isnoobj(L, i, &err))) mgbind::raiseFerror(L, glName, &err);
    // The context is checked only once the arguments are valid, so a bad argument is reported
    // before a missing context.
    requireContext(L, glName);
}

template <class... Kinds, size_t... Is>
std::tuple<typename Kinds::Type...> readArguments([[maybe_unused]] lua_State* L, std::index_sequence<Is...>) {
    // In a braced initializer the elements are evaluated in order, and Is + 1 turns each 0-based
    // pack position into its 1-based Lua stack index.
    return std::tuple<typename Kinds::Type...>{Kinds::read(L, static_cast<int>(Is) + 1)...};
}

// The first arguments as their GL values.
template <class... Kinds>
std::tuple<typename Kinds::Type...> readArguments(lua_State* L) {
    // Only the leading sizeof...(Kinds) arguments are read; entries read any later counts or
    // tables themselves with their own index.
    return readArguments<Kinds...>(L, std::index_sequence_for<Kinds...>());
}

// Raises the entry's error for an argument that must not be negative.
void raiseNegative(lua_State* L, int index, const char* glName) {
    // Value-initialization zeroes every other field, so the message uses only the index and the
    // expected type set below.
    tolua_Error err{};
    err.index = index;
    err.type = "non-negative number";
    mgbind::raiseFerror(L, glName, &err);
}

// A count or size read as signed (a negative one raises the entry's error).
int64_t countAt(lua_State* L, int index, const char* glName) {
    // Widening to int64_t lets callers multiply, as in count * 4 bytes, without 32-bit overflow:
    // 2147483647 * 4 fits easily.
    const int32_t count = Signed::read(L, index);
    if (count < 0) raiseNegative(L, index, glName);
    return count;
}

// A count or size read as unsigned: a number below 0 raises the entry's error.
int64_t unsignedCountAt(lua_State* L, int index, const char* glName) {
    // The sign is tested on the raw number, because Unsigned::read would wrap -1 to 4294967295 and
    // hide it. Since toInt64 truncates, -0.5 becomes 0 and passes.
    if (conv::toInt64(tolua_tonumber(L, index, 0)) < 0) raiseNegative(L, index, glName);
    return Unsigned::read(L, index);
}

// ---------------------------------------------------------------- results

lua_Number signedResult(GLint value) { return value; }
// The two wrappers give GL results an explicit lua_Number type. A raw GLint or GLuint would make
// push ambiguous, since an integer converts equally well to bool and to lua_Number.
lua_Number unsignedResult(GLuint value) { return value; }

// call picks one of these overloads from the lambda's return type: predicates return bool and push
// a Lua boolean, while numeric results go through the wrappers above.
void push(lua_State* L, bool value) { lua_pushboolean(L, value); }
void push(lua_State* L, lua_Number value) { lua_pushnumber(L, value); }

// An entry of plain arguments: checks and reads them, calls fn with their GL
// values and pushes what it returns (a number or a boolean), if anything.
template <class... Kinds, class Fn>
int call(lua_State* L, const char* glName, Fn fn) {
    // The argument check and the context check both raise before any argument is converted or GL
    // is called.
    checkArguments<Kinds...>(L, glName);
    const auto args = readArguments<Kinds...>(L);
    // The lambda's return type decides at compile time whether the entry gives Lua 0 results or 1.
    if constexpr (std::is_void<decltype(std::apply(fn, args))>::value) {
        std::apply(fn, args);
        return 0;
    } else {
        push(L, std::apply(fn, args));
        return 1;
    }
}

// ---------------------------------------------------------------- data from tables

// count elements read from the table at index (zeros when there is none there)
// into an array of at least `needed` elements; empty when it would be too large.
template <class T, class Convert>
Scratch readTable(lua_State* L, int index, int64_t count, int64_t needed, Convert convert) {
    // The array has room for max(count, needed) elements. For example, glUniform2fv with count 3
    // and a table count of 4 needs 6 floats: 4 come from the table and the last 2 stay zero.
    Scratch scratch(gltransfer::timesCount(std::max(count, needed), sizeof(T)));
    // If no table is at index, or the array could not be made, nothing is read and the zero fill
    // stays.
    if (scratch.ok() && lua_istable(L, index)) gltransfer::readNumbers(L, index, count, scratch.as<T>(), convert);
    return scratch;
}

// The per-element converters readTable applies; they match the conversions of the Float, Signed
// and Byte kinds.
const auto toFloat = [](lua_Number n) { return conv::toFloat(n); };
const auto toInt = [](lua_Number n) { return static_cast<GLint>(conv::toInt32(n)); };
const auto toByte = [](lua_Number n) { return static_cast<GLubyte>(conv::toUInt8(n)); };

// Queries the live pack or unpack state so that pixelBytes sizes the rectangle as GL will actually
// walk it. With alignment 4, a row of 3 RGB byte pixels takes 12 bytes rather than 9.
gltransfer::PixelStore pixelStore(bool pack) {
    gltransfer::PixelStore store;
    glGetIntegerv(pack ? GL_PACK_ALIGNMENT : GL_UNPACK_ALIGNMENT, &store.alignment);
    glGetIntegerv(pack ? GL_PACK_ROW_LENGTH : GL_UNPACK_ROW_LENGTH, &store.rowLength);
    glGetIntegerv(pack ? GL_PACK_SKIP_PIXELS : GL_UNPACK_SKIP_PIXELS, &store.skipPixels);
    glGetIntegerv(pack ? GL_PACK_SKIP_ROWS : GL_UNPACK_SKIP_ROWS, &store.skipRows);
    return store;
}

// A draw reads every enabled vertex attribute array the program uses; one
// with no buffer would be read from client memory at its offset. Raises the
// entry's error for the first.
void checkAttributeArrays(lua_State* L, const char* glName) {
    GLint count = 0;
    // If the query leaves count at 0, the loop checks nothing.
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &count);
    // At most the first 64 attributes are checked, however many GL reports.
    for (GLint i = 0; i < std::min(count, 64); ++i) {
        GLint enabled = 0, buffer = 0;
        glGetVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        // Disabled arrays are not read by a draw, so only enabled ones need a buffer.
        if (!enabled) continue;
        glGetVertexAttribiv(static_cast<GLuint>(i), GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        // luaL_error does not return, so the draw that follows is never issued.
        if (!buffer) luaL_error(L, "vertex attribute array %d is enabled with no buffer in function '%s'", i, glName);
    }
}

// ---------------------------------------------------------------- helpers of the entries

// The pixels of a texture upload: size bytes from the table at index, in an
// array no smaller than what GL reads for the rectangle.
Scratch uploadPixels(lua_State* L, int index, int64_t size, GLsizei width, GLsizei height, GLenum format,
                     GLenum type) {
    // Counts the bytes GL reads for width x height under the current unpack state, which may be
    // more than the size the script gave.
    const uint64_t read = gltransfer::pixelBytes(width, height, format, type, pixelStore(false));
    // The byte count is capped to fit readTable's int64_t. With alignment 4 and no skips, a 2x2
    // RGBA byte image with size 0 gives a 16-byte all-zero array.
    return readTable<GLubyte>(L, index, size, static_cast<int64_t>(std::min<uint64_t>(read, INT64_MAX)), toByte);
}

using GetActive = void (*)(GLuint, GLuint, GLsizei, GLsizei*, GLint*, GLenum*, GLchar*);

// program, index: size, type and name of an active attribute or uniform.
int activeVariable(lua_State* L, const char* glName, GLenum maxLengthName, GetActive getActive) {
    // The entry takes exactly two numbers, a program and an index; the GL getter and its length
    // query are supplied by the caller.
    checkArguments<Unsigned, Unsigned>(L, glName);
    const auto [program, index] = readArguments<Unsigned, Unsigned>(L);
    GLint length = 0;
    // GL's longest-name length gives the buffer size; the +1 below keeps room for the terminator
    // even when GL reports 0.
    glGetProgramiv(program, maxLengthName, &length);
    const Scratch name(static_cast<uint64_t>(std::max(length, 0)) + 1);
    // If the buffer cannot be made, the entry returns no results.
    if (!name.ok()) return 0;
    // The sentinels stay put if GL writes nothing, for example for an index out of range; Lua then
    // receives -1 and 4294967295.
    GLint size = -1;
    GLenum type = static_cast<GLenum>(-1);
    // No length pointer is passed, because the zero-filled buffer already terminates the name.
    getActive(program, index, std::max(length, 0) + 1, nullptr, &size, &type, name.as<GLchar>());
    lua_pushnumber(L, signedResult(size));
    lua_pushnumber(L, unsignedResult(type));
    // If GL wrote no name, the zero-filled buffer pushes an empty string.
    lua_pushstring(L, name.as<char>());
    return 3;
}

using GetLength = void (*)(GLuint, GLenum, GLint*);

using GetText = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// object: the text GL holds for it (an info log or a source), of the length GL gives.
int textOf(lua_State* L, const char* glName, GetLength getLength, GLenum lengthName, GetText getText) {
    // One number, the shader or program object.
    checkArguments<Unsigned>(L, glName);
    const GLuint object = Unsigned::read(L, 1);
    GLint length = 0;
    // getLength asks the object for lengthName, which is GL_INFO_LOG_LENGTH or
    // GL_SHADER_SOURCE_LENGTH; a negative answer is treated as 0.
    getLength(object, lengthName, &length);
    const Scratch text(static_cast<uint64_t>(std::max(length, 0)) + 1);
    if (!text.ok()) return 0;
    // GL may write up to length + 1 characters, and the zero fill terminates the text if it writes
    // fewer.
    getText(object, std::max(length, 0) + 1, nullptr, text.as<GLchar>());
    lua_pushstring(L, text.as<char>());
    return 1;
}

// The type of the active uniform (or uniform array element) at location; 0 when none is there.
GLenum uniformTypeAt(GLuint program, GLint location) {
    // A negative location, such as the -1 glGetUniformLocation returns for an unknown name,
    // matches no uniform, so the program is not queried.
    if (location < 0) return 0;
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    // One buffer, sized for the longest active name plus its terminator, is reused for every
    // uniform.
    std::string name(static_cast<size_t>(std::max(maxLength, 0)) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type,
                           &name[0]);
        // Only the length GL reports is used, so leftover characters from a longer earlier name
        // are dropped.
        const std::string uniform(name.data(), static_cast<size_t>(std::max(length, 0)));
        // Each active uniform's own name is resolved back to a location and compared; this costs
        // one lookup per uniform and more for arrays.
        if (glGetUniformLocation(program, uniform.c_str()) == location) return type;
        // The other elements of an array ("a[0]") have locations of their own.
        const size_t bracket = uniform.rfind("[0]");
        // Element names are built only for arrays reported as one name ending exactly in "[0]"
        // with more than one element.
        if (size <= 1 || bracket == std::string::npos || bracket + 3 != uniform.size()) continue;
        for (GLint k = 1; k < size; ++k) {
            // For "lights[0]" with size 3, this tries "lights[1]" and then "lights[2]".
            const std::string element = uniform.substr(0, bracket) + "[" + std::to_string(k) + "]";
            if (glGetUniformLocation(program, element.c_str()) == location) return type;
        }
    }
    return 0;
}

// location, count, n, values: GL reads count x components values.
template <class T, int Components, class Convert>
int uniformVector(lua_State* L, const char* glName, Convert convert, void (*set)(GLint, GLsizei, const T*)) {
    // Four arguments: the location, the GL count, the number n of table elements to read, and the
    // table.
    checkArguments<Signed, Signed, Signed, Table>(L, glName);
    const auto [location, count] = readArguments<Signed, Signed>(L);
    const int64_t n = countAt(L, 3, glName);
    // A negative count needs no room. For glUniform3fv with count 2 and n 4, the array holds 6
    // floats: 4 from the table and 2 zeros.
    const Scratch values = readTable<T>(L, 4, n, std::max<int64_t>(count, 0) * Components, convert);
    if (!values.ok()) return 0;
    set(location, count, values.as<T>());
    return 0;
}

// location, transpose, n, values: one matrix of Size x Size values.
template <class Transpose, int Size>
int uniformMatrix(lua_State* L, const char* glName, void (*set)(GLint, GLsizei, GLboolean, const GLfloat*)) {
    // Transpose is the kind of the second argument: a number for Byte, a Lua boolean for Boolean.
    checkArguments<Signed, Transpose, Signed, Table>(L, glName);
    const auto [location, transpose] = readArguments<Signed, Transpose>(L);
    const int64_t n = countAt(L, 3, glName);
    // At least one full matrix is always present, so glUniformMatrix3fv with n 4 passes 9 floats,
    // the last 5 of them zero.
    const Scratch values = readTable<GLfloat>(L, 4, n, Size * Size, toFloat);
    if (!values.ok()) return 0;
    set(location, 1, transpose, values.as<GLfloat>());
    return 0;
}

// index, n, values: GL reads Components values.
template <int Components>
int vertexAttribVector(lua_State* L, const char* glName, void (*set)(GLuint, const GLfloat*)) {
    checkArguments<Signed, Signed, Table>(L, glName);
    // The index is read as signed and then passed as GLuint, so -1 reaches GL as 4294967295.
    const GLint index = Signed::read(L, 1);
    const int64_t n = countAt(L, 2, glName);
    // The array is never shorter than the attribute GL reads, so glVertexAttrib4fv with n 2 passes
    // two table values followed by two zeros.
    const Scratch values = readTable<GLfloat>(L, 3, n, Components, toFloat);
    if (!values.ok()) return 0;
    set(static_cast<GLuint>(index), values.as<GLfloat>());
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- buffers, textures, framebuffers, renderbuffers

int lua_glGetSupportedExtensions(lua_State* L) {
    // No arguments are accepted, but a current context is still required.
    checkArguments<>(L, "glGetSupportedExtensions");
    const char* text = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString may return null; the result is then an empty table instead of an error.
    const std::vector<std::string> names = text ? gltransfer::splitExtensionNames(text) : std::vector<std::string>();
    // Builds a sequence from 1 to n of the extension names, in the order the split returns them.
    lua_createtable(L, static_cast<int>(names.size()), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        lua_pushlstring(L, names[i].data(), names[i].size());
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int lua_glActiveTexture(lua_State* L) {
    // Plain entries list one kind per Lua argument, and the lambda's parameters receive the kinds'
    // GL values in the same order.
    return call<Unsigned>(L, "glActiveTexture", [](GLenum texture) { glActiveTexture(texture); });
}
int lua_glBindBuffer(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBindBuffer", [](GLenum target, GLuint b) { glBindBuffer(target, b); });
}
int lua_glBindFramebuffer(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBindFramebuffer",
                                    [](GLenum target, GLuint f) { glBindFramebuffer(target, f); });
}
int lua_glBindRenderbuffer(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBindRenderbuffer",
                                    [](GLenum target, GLuint r) { glBindRenderbuffer(target, r); });
}
int lua_glBindTexture(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBindTexture", [](GLenum target, GLuint t) { glBindTexture(target, t); });
}
int lua_glBlendColor(lua_State* L) {
    return call<Float, Float, Float, Float>(L, "glBlendColor", [](GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
        glBlendColor(r, g, b, a);
    });
}
int lua_glBlendEquation(lua_State* L) {
    return call<Unsigned>(L, "glBlendEquation", [](GLenum mode) { glBlendEquation(mode); });
}
int lua_glBlendEquationSeparate(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBlendEquationSeparate",
                                    [](GLenum rgb, GLenum alpha) { glBlendEquationSeparate(rgb, alpha); });
}
int lua_glBlendFunc(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glBlendFunc", [](GLenum s, GLenum d) { glBlendFunc(s, d); });
}
int lua_glBlendFuncSeparate(lua_State* L) {
    return call<Unsigned, Unsigned, Unsigned, Unsigned>(
        L, "glBlendFuncSeparate",
        [](GLenum srcRGB, GLenum dstRGB, GLenum srcA, GLenum dstA) { glBlendFuncSeparate(srcRGB, dstRGB, srcA, dstA); });
}

// target, count, data, usage: count floats, count x 4 bytes.
int lua_glBufferData(lua_State* L) {
    // The usage comes after the data table in the Lua call but is read first, since no entry reads
    // a table before its counts.
    checkArguments<Unsigned, Signed, Table, Unsigned>(L, "glBufferData");
    const GLenum target = Unsigned::read(L, 1);
    const int64_t count = countAt(L, 2, "glBufferData");
    const GLenum usage = Unsigned::read(L, 4);
    // needed is 0, so the array holds exactly count floats; GL reads all of them.
    const Scratch data = readTable<GLfloat>(L, 3, count, 0, toFloat);
    if (!data.ok()) return 0;
    // The byte size is count floats of 4 bytes each, so count 3 uploads 12 bytes.
    glBufferData(target, static_cast<GLsizeiptr>(count * 4), data.as<GLfloat>(), usage);
    return 0;
}

// target, offset, count, data: offset and count in floats.
int lua_glBufferSubData(lua_State* L) {
    checkArguments<Unsigned, Signed, Signed, Table>(L, "glBufferSubData");
    const GLenum target = Unsigned::read(L, 1);
    // Unlike count, the offset is not checked for a negative value; both are in floats.
    const int64_t offset = Signed::read(L, 2);
    const int64_t count = countAt(L, 3, "glBufferSubData");
    const Scratch data = readTable<GLfloat>(L, 4, count, 0, toFloat);
    if (!data.ok()) return 0;
    // Offset 2 and count 3 replace bytes 8 through 19 of the buffer.
    glBufferSubData(target, static_cast<GLintptr>(offset * 4), static_cast<GLsizeiptr>(count * 4),
                    data.as<GLfloat>());
    return 0;
}

int lua_glCheckFramebufferStatus(lua_State* L) {
    // The status enum is returned as an unsigned number.
    return call<Unsigned>(L, "glCheckFramebufferStatus",
                          [](GLenum target) { return unsignedResult(glCheckFramebufferStatus(target)); });
}
int lua_glClear(lua_State* L) {
    return call<Unsigned>(L, "glClear", [](GLbitfield mask) { glClear(mask); });
}
int lua_glClearColor(lua_State* L) {
    return call<Float, Float, Float, Float>(L, "glClearColor", [](GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
        glClearColor(r, g, b, a);
    });
}
int lua_glClearDepthf(lua_State* L) {
    return call<Float>(L, "glClearDepthf", [](GLfloat depth) { glClearDepthf(depth); });
}
int lua_glClearStencil(lua_State* L) {
    // The value is read with the unsigned kind and cast back to GLint, so -1 keeps its bits and
    // reaches GL as -1.
    return call<Unsigned>(L, "glClearStencil", [](GLuint s) { glClearStencil(static_cast<GLint>(s)); });
}
int lua_glColorMask(lua_State* L) {
    // Each flag is a number (Byte kind), not a Lua boolean: 1 enables writes, 0 disables them.
    return call<Byte, Byte, Byte, Byte>(L, "glColorMask", [](GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
        glColorMask(r, g, b, a);
    });
}

// ..., imageSize, count, data: GL reads imageSize bytes of count floats.
int lua_glCompressedTexImage2D(lua_State* L) {
    const char* name = "glCompressedTexImage2D";
    // Nine arguments; the eighth is the table element count and the ninth the table.
    checkArguments<Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed, Signed, Table>(L, name);
    const auto [target, level, format, width, height, border, imageSize] =
        readArguments<Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed>(L);
    const int64_t count = countAt(L, 8, name);
    // The bytes travel as float bit patterns, so the array holds at least imageSize rounded up to
    // whole floats. For imageSize 10, (10 + 3) / 4 gives 3 floats, 12 bytes.
    const Scratch data = readTable<GLfloat>(L, 9, count, (std::max(imageSize, 0) + 3) / 4, toFloat);
    if (!data.ok()) return 0;
    // imageSize is passed to GL unchanged, even when it is smaller than the table's data.
    glCompressedTexImage2D(target, level, format, width, height, border, imageSize, data.as<GLfloat>());
    return 0;
}

int lua_glCompressedTexSubImage2D(lua_State* L) {
    const char* name = "glCompressedTexSubImage2D";
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Signed, Signed, Table>(L, name);
    const auto [target, level, x, y, width, height, format, imageSize] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Signed>(L);
    const int64_t count = countAt(L, 9, name);
    // The same rounding as glCompressedTexImage2D, with the count at argument 9 and the table at
    // argument 10.
    const Scratch data = readTable<GLfloat>(L, 10, count, (std::max(imageSize, 0) + 3) / 4, toFloat);
    if (!data.ok()) return 0;
    glCompressedTexSubImage2D(target, level, x, y, width, height, format, imageSize, data.as<GLfloat>());
    return 0;
}

int lua_glCopyTexImage2D(lua_State* L) {
    return call<Unsigned, Signed, Unsigned, Signed, Signed, Signed, Signed, Signed>(
        L, "glCopyTexImage2D", [](GLenum target, GLint level, GLenum format, GLint x, GLint y, GLsizei w, GLsizei h,
                                  GLint border) { glCopyTexImage2D(target, level, format, x, y, w, h, border); });
}
int lua_glCopyTexSubImage2D(lua_State* L) {
    return call<Unsigned, Signed, Signed, Signed, Signed, Signed, Signed, Signed>(
        L, "glCopyTexSubImage2D",
        [](GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei w, GLsizei h) {
            glCopyTexSubImage2D(target, level, xoffset, yoffset, x, y, w, h);
        });
}
int lua_glCullFace(lua_State* L) {
    return call<Unsigned>(L, "glCullFace", [](GLenum mode) { glCullFace(mode); });
}
int lua_glDeleteBuffers(lua_State* L) {
    // Each delete entry takes one name and deletes exactly that one.
    return call<Unsigned>(L, "glDeleteBuffers", [](GLuint b) { glDeleteBuffers(1, &b); });
}
int lua_glDeleteFramebuffers(lua_State* L) {
    return call<Unsigned>(L, "glDeleteFramebuffers", [](GLuint f) { glDeleteFramebuffers(1, &f); });
}
int lua_glDeleteRenderbuffers(lua_State* L) {
    return call<Unsigned>(L, "glDeleteRenderbuffers", [](GLuint r) { glDeleteRenderbuffers(1, &r); });
}
int lua_glDeleteTextures(lua_State* L) {
    return call<Unsigned>(L, "glDeleteTextures", [](GLuint t) { glDeleteTextures(1, &t); });
}
int lua_glDepthFunc(lua_State* L) {
    return call<Unsigned>(L, "glDepthFunc", [](GLenum func) { glDepthFunc(func); });
}
int lua_glDepthMask(lua_State* L) {
    return call<Byte>(L, "glDepthMask", [](GLboolean flag) { glDepthMask(flag); });
}
int lua_glDepthRangef(lua_State* L) {
    return call<Float, Float>(L, "glDepthRangef", [](GLfloat n, GLfloat f) { glDepthRangef(n, f); });
}
int lua_glDisable(lua_State* L) {
    return call<Unsigned>(L, "glDisable", [](GLenum cap) { glDisable(cap); });
}

int lua_glDrawArrays(lua_State* L) {
    checkArguments<Unsigned, Unsigned, Unsigned>(L, "glDrawArrays");
    // All three values are read as unsigned numbers; first and count are then cast to the signed
    // GL parameter types.
    const auto [mode, first, count] = readArguments<Unsigned, Unsigned, Unsigned>(L);
    // Runs after the arguments are read and before any GL draw call.
    checkAttributeArrays(L, "glDrawArrays");
    glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
    return 0;
}

// mode, count, type, size [, indices]: size indices from the table, count drawn.
int lua_glDrawElements(lua_State* L) {
    const char* name = "glDrawElements";
    tolua_Error err;
    // The checks are written out because the index table is optional: tolua_istable with a default
    // of 1 also accepts a missing argument or nil.
    if (!(tolua_isnumber(L, 1, 0, &err) && tolua_isnumber(L, 2, 0, &err) && tolua_isnumber(L, 3, 0, &err) &&
          tolua_isnumber(L, 4, 0, &err) && tolua_istable(L, 5, 1, &err) && tolua_isnoobj(L, 6, &err)))
        mgbind::raiseFerror(L, name, &err);
    requireContext(L, name);
    const auto [mode, count, type] = readArguments<Unsigned, Signed, Unsigned>(L);
    // size counts table elements; a negative number raises here, before the index type is
    // examined.
    const int64_t size = unsignedCountAt(L, 4, name);
    uint64_t indexBytes = 0;
    switch (type) {
        case GL_UNSIGNED_BYTE: indexBytes = 1; break;
        case GL_UNSIGNED_SHORT: indexBytes = 2; break;
        case GL_UNSIGNED_INT: indexBytes = 4; break;
        // An unknown index type returns without an error and without a GL call.
        default: return 0;  // no index type: nothing is drawn
    }
    GLint elementBuffer = 0;
    // The binding is read before drawing so that the size 0 path and the restore below both know
    // it.
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    if (size == 0) {
        // Indices from the element buffer; without one GL would read address 0.
        if (!elementBuffer) return 0;
        checkAttributeArrays(L, name);
        // With size 0, a null pointer stands for offset 0 into the bound element buffer.
        glDrawElements(mode, count, type, nullptr);
        return 0;
    }
    // The array is never shorter than the count GL draws. With count 6 and size 4, the last two
    // indices are zero and so draw vertex 0.
    const int64_t elements = std::max<int64_t>(size, count);
    Scratch indices(gltransfer::timesCount(elements, indexBytes));
    if (!indices.ok()) return 0;
    // Without a table every index stays zero.
    if (lua_istable(L, 5)) {
        if (indexBytes == 1)
            gltransfer::readNumbers(L, 5, size, indices.as<GLubyte>(), toByte);
        else if (indexBytes == 2)
            gltransfer::readNumbers(L, 5, size, indices.as<GLushort>(),
                                    [](lua_Number n) { return conv::toUInt16(n); });
        else
            gltransfer::readNumbers(L, 5, size, indices.as<GLuint>(), [](lua_Number n) { return conv::toUInt32(n); });
    }
    // The attribute check happens before the element buffer is unbound, so raising an error leaves
    // the binding as it was.
    checkAttributeArrays(L, name);
    // The indices are the table's: a bound element buffer would take the pointer for an offset.
    if (elementBuffer) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDrawElements(mode, count, type, indices.as<void>());
    // Restores the element buffer binding the script had before the draw.
    if (elementBuffer) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(elementBuffer));
    return 0;
}

int lua_glEnable(lua_State* L) {
    return call<Unsigned>(L, "glEnable", [](GLenum cap) { glEnable(cap); });
}
int lua_glFinish(lua_State* L) {
    // Takes no arguments and returns nothing to Lua.
    return call<>(L, "glFinish", []() { glFinish(); });
}
int lua_glFlush(lua_State* L) {
    return call<>(L, "glFlush", []() { glFlush(); });
}
int lua_glFramebufferRenderbuffer(lua_State* L) {
    return call<Unsigned, Unsigned, Unsigned, Unsigned>(
        L, "glFramebufferRenderbuffer", [](GLenum target, GLenum attachment, GLenum rbTarget, GLuint rb) {
            glFramebufferRenderbuffer(target, attachment, rbTarget, rb);
        });
}
int lua_glFramebufferTexture2D(lua_State* L) {
    return call<Unsigned, Unsigned, Unsigned, Unsigned, Signed>(
        L, "glFramebufferTexture2D", [](GLenum target, GLenum attachment, GLenum texTarget, GLuint t, GLint level) {
            glFramebufferTexture2D(target, attachment, texTarget, t, level);
        });
}
int lua_glFrontFace(lua_State* L) {
    return call<Unsigned>(L, "glFrontFace", [](GLenum mode) { glFrontFace(mode); });
}
int lua_glGenBuffers(lua_State* L) {
    // Takes no arguments and returns one new name as a number.
    return call<>(L, "glGenBuffers", []() {
        GLuint name = 0;
        glGenBuffers(1, &name);
        return unsignedResult(name);
    });
}
// The number argument is required and has no effect.
int lua_glGenFramebuffers(lua_State* L) {
    return call<Unsigned>(L, "glGenFramebuffers", [](GLuint) {
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        return unsignedResult(name);
    });
}
int lua_glGenRenderbuffers(lua_State* L) {
    return call<Unsigned>(L, "glGenRenderbuffers", [](GLuint) {
        GLuint name = 0;
        glGenRenderbuffers(1, &name);
        return unsignedResult(name);
    });
}
int lua_glGenTextures(lua_State* L) {
    return call<>(L, "glGenTextures", []() {
        GLuint name = 0;
        glGenTextures(1, &name);
        return unsignedResult(name);
    });
}
int lua_glGenerateMipmap(lua_State* L) {
    return call<Unsigned>(L, "glGenerateMipmap", [](GLenum target) { glGenerateMipmap(target); });
}
// Room for the four values of the largest parameters; the first is returned.
int lua_glGetTexParameterfv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glGetTexParameterfv", [](GLenum target, GLenum pname) {
        // The zeroed array gives 0 if GL writes nothing, for example for an unknown parameter
        // name.
        GLfloat values[4] = {};
        glGetTexParameterfv(target, pname, values);
        return static_cast<lua_Number>(values[0]);
    });
}
int lua_glHint(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glHint", [](GLenum target, GLenum mode) { glHint(target, mode); });
}
int lua_glIsBuffer(lua_State* L) {
    return call<Unsigned>(L, "glIsBuffer", [](GLuint b) { return glIsBuffer(b) != GL_FALSE; });
}
int lua_glIsEnabled(lua_State* L) {
    return call<Unsigned>(L, "glIsEnabled", [](GLenum cap) { return glIsEnabled(cap) != GL_FALSE; });
}
int lua_glIsFramebuffer(lua_State* L) {
    return call<Unsigned>(L, "glIsFramebuffer", [](GLuint f) { return glIsFramebuffer(f) != GL_FALSE; });
}
int lua_glIsRenderbuffer(lua_State* L) {
    return call<Unsigned>(L, "glIsRenderbuffer", [](GLuint r) { return glIsRenderbuffer(r) != GL_FALSE; });
}
int lua_glIsTexture(lua_State* L) {
    return call<Unsigned>(L, "glIsTexture", [](GLuint t) { return glIsTexture(t) != GL_FALSE; });
}
int lua_glLineWidth(lua_State* L) {
    return call<Float>(L, "glLineWidth", [](GLfloat width) { glLineWidth(width); });
}
int lua_glPixelStorei(lua_State* L) {
    // The alignment and skip values set here are the ones pixelStore reads when glReadPixels,
    // glTexImage2D and glTexSubImage2D size their arrays.
    return call<Unsigned, Signed>(L, "glPixelStorei", [](GLenum pname, GLint param) { glPixelStorei(pname, param); });
}
int lua_glPolygonOffset(lua_State* L) {
    return call<Float, Float>(L, "glPolygonOffset", [](GLfloat factor, GLfloat units) { glPolygonOffset(factor, units); });
}

// x, y, width, height, format, type, size: a table of size bytes. The
// buffer GL writes into is never smaller than the rectangle it writes.
int lua_glReadPixels(lua_State* L) {
    const char* name = "glReadPixels";
    // Seven arguments; the seventh, size, is how many bytes the returned table holds.
    checkArguments<Signed, Signed, Signed, Signed, Unsigned, Unsigned, Signed>(L, name);
    const auto [x, y, width, height, format, type] = readArguments<Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const int64_t size = countAt(L, 7, name);
    // The byte count GL writes for the rectangle under the current pack state.
    const uint64_t written = gltransfer::pixelBytes(width, height, format, type, pixelStore(true));
    // size was already checked as non-negative, so the cast is exact. GL always gets at least the
    // full rectangle, whatever size is.
    Scratch pixels(std::max(static_cast<uint64_t>(size), written));
    if (!pixels.ok()) return 0;
    glReadPixels(x, y, width, height, format, type, pixels.as<void>());
    const GLubyte* bytes = pixels.as<GLubyte>();
    // The table holds exactly size bytes: size 0 gives an empty table, even though GL still read
    // the rectangle.
    lua_createtable(L, static_cast<int>(size), 0);
    for (int64_t i = 0; i < size; ++i) {
        // Entries past what GL wrote come from the zero fill; for a 2x2 RGBA byte read with size
        // 100, the last 84 entries are 0.
        lua_pushnumber(L, bytes[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int lua_glRenderbufferStorage(lua_State* L) {
    return call<Unsigned, Unsigned, Signed, Signed>(
        L, "glRenderbufferStorage", [](GLenum target, GLenum format, GLsizei w, GLsizei h) {
            glRenderbufferStorage(target, format, w, h);
        });
}
int lua_glSampleCoverage(lua_State* L) {
    return call<Float, Byte>(L, "glSampleCoverage",
                             [](GLfloat value, GLboolean invert) { glSampleCoverage(value, invert); });
}
int lua_glScissor(lua_State* L) {
    return call<Signed, Signed, Signed, Signed>(L, "glScissor",
                                                [](GLint x, GLint y, GLsizei w, GLsizei h) { glScissor(x, y, w, h); });
}
int lua_glStencilFunc(lua_State* L) {
    return call<Unsigned, Signed, Unsigned>(L, "glStencilFunc",
                                            [](GLenum func, GLint ref, GLuint mask) { glStencilFunc(func, ref, mask); });
}
int lua_glStencilFuncSeparate(lua_State* L) {
    return call<Unsigned, Unsigned, Signed, Unsigned>(
        L, "glStencilFuncSeparate",
        [](GLenum face, GLenum func, GLint ref, GLuint mask) { glStencilFuncSeparate(face, func, ref, mask); });
}
int lua_glStencilMask(lua_State* L) {
    return call<Unsigned>(L, "glStencilMask", [](GLuint mask) { glStencilMask(mask); });
}
int lua_glStencilMaskSeparate(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glStencilMaskSeparate",
                                    [](GLenum face, GLuint mask) { glStencilMaskSeparate(face, mask); });
}
int lua_glStencilOp(lua_State* L) {
    return call<Unsigned, Unsigned, Unsigned>(L, "glStencilOp",
                                              [](GLenum fail, GLenum zfail, GLenum zpass) { glStencilOp(fail, zfail, zpass); });
}
int lua_glStencilOpSeparate(lua_State* L) {
    return call<Unsigned, Unsigned, Unsigned, Unsigned>(
        L, "glStencilOpSeparate", [](GLenum face, GLenum fail, GLenum zfail, GLenum zpass) {
            glStencilOpSeparate(face, fail, zfail, zpass);
        });
}

// target, level, internalformat, width, height, border, format, type, size, pixels.
int lua_glTexImage2D(lua_State* L) {
    const char* name = "glTexImage2D";
    // The ninth argument is checked as a number and then read by unsignedCountAt, so a negative
    // size is rejected.
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned, Unsigned, Table>(L, name);
    const auto [target, level, internalFormat, width, height, border, format, type] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const int64_t size = unsignedCountAt(L, 9, name);
    // GL always gets a non-null pixel pointer, so the texture level is filled from the table, with
    // zeros wherever the table is short.
    const Scratch pixels = uploadPixels(L, 10, size, width, height, format, type);
    if (!pixels.ok()) return 0;
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels.as<void>());
    return 0;
}

int lua_glTexParameterf(lua_State* L) {
    return call<Unsigned, Unsigned, Float>(L, "glTexParameterf", [](GLenum target, GLenum pname, GLfloat param) {
        glTexParameterf(target, pname, param);
    });
}
int lua_glTexParameteri(lua_State* L) {
    return call<Unsigned, Unsigned, Signed>(L, "glTexParameteri", [](GLenum target, GLenum pname, GLint param) {
        glTexParameteri(target, pname, param);
    });
}

// target, level, xoffset, yoffset, width, height, format, type, size, pixels.
int lua_glTexSubImage2D(lua_State* L) {
    const char* name = "glTexSubImage2D";
    checkArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned, Unsigned, Table>(L, name);
    const auto [target, level, x, y, width, height, format, type] =
        readArguments<Unsigned, Signed, Signed, Signed, Signed, Signed, Unsigned, Unsigned>(L);
    const int64_t size = unsignedCountAt(L, 9, name);
    // The same sizing as glTexImage2D: at least the bytes GL reads for the sub-rectangle under the
    // current unpack state.
    const Scratch pixels = uploadPixels(L, 10, size, width, height, format, type);
    if (!pixels.ok()) return 0;
    glTexSubImage2D(target, level, x, y, width, height, format, type, pixels.as<void>());
    return 0;
}

// ---------------------------------------------------------------- shaders and programs

int lua_glAttachShader(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glAttachShader", [](GLuint p, GLuint s) { glAttachShader(p, s); });
}
int lua_glBindAttribLocation(lua_State* L) {
    // The name's string pointer stays valid for the GL call because the argument remains on the
    // Lua stack.
    return call<Unsigned, Unsigned, Text>(L, "glBindAttribLocation", [](GLuint p, GLuint index, const char* name) {
        glBindAttribLocation(p, index, name);
    });
}
int lua_glCompileShader(lua_State* L) {
    return call<Unsigned>(L, "glCompileShader", [](GLuint s) { glCompileShader(s); });
}
int lua_glCreateProgram(lua_State* L) {
    // The new program name is returned as a signed number; 0 means GL created none.
    return call<>(L, "glCreateProgram", []() { return signedResult(static_cast<GLint>(glCreateProgram())); });
}
int lua_glCreateShader(lua_State* L) {
    return call<Unsigned>(L, "glCreateShader",
                          [](GLenum type) { return signedResult(static_cast<GLint>(glCreateShader(type))); });
}
int lua_glDeleteProgram(lua_State* L) {
    return call<Unsigned>(L, "glDeleteProgram", [](GLuint p) { glDeleteProgram(p); });
}
int lua_glDeleteShader(lua_State* L) {
    return call<Unsigned>(L, "glDeleteShader", [](GLuint s) { glDeleteShader(s); });
}
int lua_glDetachShader(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glDetachShader", [](GLuint p, GLuint s) { glDetachShader(p, s); });
}
// The engine's state cache cannot know what the script switched.
int lua_glDisableVertexAttribArray(lua_State* L) {
    return call<Unsigned>(L, "glDisableVertexAttribArray", [](GLuint index) {
        glDisableVertexAttribArray(index);
        mg::GL::invalidateStateCache();
    });
}
int lua_glEnableVertexAttribArray(lua_State* L) {
    return call<Unsigned>(L, "glEnableVertexAttribArray", [](GLuint index) {
        glEnableVertexAttribArray(index);
        mg::GL::invalidateStateCache();
    });
}

int lua_glGetActiveAttrib(lua_State* L) {
    // The lambdas capture nothing, so they convert to the GetActive function pointer that
    // activeVariable takes.
    return activeVariable(L, "glGetActiveAttrib", GL_ACTIVE_ATTRIBUTE_MAX_LENGTH,
                          [](GLuint p, GLuint i, GLsizei n, GLsizei* l, GLint* s, GLenum* t, GLchar* name) {
                              glGetActiveAttrib(p, i, n, l, s, t, name);
                          });
}
int lua_glGetActiveUniform(lua_State* L) {
    return activeVariable(L, "glGetActiveUniform", GL_ACTIVE_UNIFORM_MAX_LENGTH,
                          [](GLuint p, GLuint i, GLsizei n, GLsizei* l, GLint* s, GLenum* t, GLchar* name) {
                              glGetActiveUniform(p, i, n, l, s, t, name);
                          });
}

int lua_glGetAttachedShaders(lua_State* L) {
    // The array is sized by the program's own attached-shader count, with a negative count treated
    // as 0.
    checkArguments<Unsigned>(L, "glGetAttachedShaders");
    const GLuint program = Unsigned::read(L, 1);
    GLint count = 0;
    glGetProgramiv(program, GL_ATTACHED_SHADERS, &count);
    count = std::max(count, 0);
    const Scratch names(gltransfer::timesCount(count, sizeof(GLuint)));
    if (!names.ok()) return 0;
    GLsizei written = 0;
    // Entries GL does not write, beyond written, stay zero in the returned table.
    glGetAttachedShaders(program, count, &written, names.as<GLuint>());
    // The table has as many entries as GL reported shaders, numbered from 1.
    lua_createtable(L, count, 0);
    for (GLint i = 0; i < count; ++i) {
        lua_pushnumber(L, unsignedResult(names.as<GLuint>()[i]));
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

int lua_glGetAttribLocation(lua_State* L) {
    // Returns GL's location, -1 for a name that is not an active attribute.
    return call<Unsigned, Text>(L, "glGetAttribLocation", [](GLuint p, const char* name) {
        return signedResult(glGetAttribLocation(p, name));
    });
}
int lua_glGetError(lua_State* L) {
    // Returns the error enum, 0 when no error is pending.
    return call<>(L, "glGetError", []() { return signedResult(static_cast<GLint>(glGetError())); });
}

int lua_glGetProgramInfoLog(lua_State* L) {
    // The length query goes through glGetProgramiv, and the text is the program's info log.
    return textOf(
        L, "glGetProgramInfoLog", [](GLuint p, GLenum n, GLint* v) { glGetProgramiv(p, n, v); }, GL_INFO_LOG_LENGTH,
        [](GLuint p, GLsizei size, GLsizei* l, GLchar* t) { glGetProgramInfoLog(p, size, l, t); });
}
// Room for the values of the largest parameters; the first is returned.
int lua_glGetProgramiv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glGetProgramiv", [](GLuint p, GLenum pname) {
        // The zeroed array gives 0 when GL writes nothing; only the first value reaches Lua.
        GLint values[4] = {};
        glGetProgramiv(p, pname, values);
        return signedResult(values[0]);
    });
}
int lua_glGetShaderInfoLog(lua_State* L) {
    return textOf(
        L, "glGetShaderInfoLog", [](GLuint s, GLenum n, GLint* v) { glGetShaderiv(s, n, v); }, GL_INFO_LOG_LENGTH,
        [](GLuint s, GLsizei size, GLsizei* l, GLchar* t) { glGetShaderInfoLog(s, size, l, t); });
}
int lua_glGetShaderSource(lua_State* L) {
    // The length comes from GL_SHADER_SOURCE_LENGTH, so the buffer fits the whole concatenated
    // source.
    return textOf(
        L, "glGetShaderSource", [](GLuint s, GLenum n, GLint* v) { glGetShaderiv(s, n, v); }, GL_SHADER_SOURCE_LENGTH,
        [](GLuint s, GLsizei size, GLsizei* l, GLchar* t) { glGetShaderSource(s, size, l, t); });
}
int lua_glGetShaderiv(lua_State* L) {
    return call<Unsigned, Unsigned>(L, "glGetShaderiv", [](GLuint s, GLenum pname) {
        GLint values[4] = {};
        glGetShaderiv(s, pname, values);
        return signedResult(values[0]);
    });
}
int lua_glGetUniformLocation(lua_State* L) {
    return call<Unsigned, Text>(L, "glGetUniformLocation", [](GLuint p, const char* name) {
        return signedResult(glGetUniformLocation(p, name));
    });
}

// program, location: the value of the uniform there, as a table.
int lua_glGetUniformfv(lua_State* L) {
    const char* name = "glGetUniformfv";
    checkArguments<Unsigned, Unsigned>(L, name);
    // The location is read with the unsigned kind and cast to GLint, so -1 becomes -1 again and
    // matches no uniform.
    const auto [program, location] = readArguments<Unsigned, Unsigned>(L);
    int components = 0;
    bool isFloat = true;
    // The uniform's declared type sets how many values are returned and whether they come from the
    // float or the int getter.
    switch (uniformTypeAt(program, static_cast<GLint>(location))) {
        case GL_FLOAT: components = 1; break;
        case GL_FLOAT_VEC2: components = 2; break;
        case GL_FLOAT_VEC3: components = 3; break;
        case GL_FLOAT_VEC4: components = 4; break;
        case GL_INT: components = 1, isFloat = false; break;
        case GL_INT_VEC2: components = 2, isFloat = false; break;
        case GL_INT_VEC3: components = 3, isFloat = false; break;
        case GL_INT_VEC4: components = 4, isFloat = false; break;
        // Matrices are read as floats; a matrix of n x n gives n x n values in the flat table.
        case GL_FLOAT_MAT2: components = 4; break;
        case GL_FLOAT_MAT3: components = 9; break;
        case GL_FLOAT_MAT4: components = 16; break;
        // Every other type, and a location that matches no active uniform, raises an error naming
        // the location argument.
        default: {
            tolua_Error err{};
            err.index = 2;
            err.type = "location of a float or int uniform";
            mgbind::raiseFerror(L, name, &err);
            return 0;
        }
    }
    // Room for the largest type whatever GL writes.
    GLfloat floats[16] = {};
    // Sixteen entries is the size of a mat4, the largest type accepted above.
    GLint ints[16] = {};
    if (isFloat)
        glGetUniformfv(program, static_cast<GLint>(location), floats);
    else
        glGetUniformiv(program, static_cast<GLint>(location), ints);
    lua_createtable(L, components, 0);
    for (int i = 0; i < components; ++i) {
        // Ints are converted to Lua numbers; for floats, only the first components entries GL
        // wrote are returned.
        lua_pushnumber(L, isFloat ? static_cast<lua_Number>(floats[i]) : static_cast<lua_Number>(ints[i]));
        lua_rawseti(L, -2, i + 1);
    }
    return 1;
}

int lua_glIsProgram(lua_State* L) {
    return call<Unsigned>(L, "glIsProgram", [](GLuint p) { return glIsProgram(p) != GL_FALSE; });
}
int lua_glIsShader(lua_State* L) {
    return call<Unsigned>(L, "glIsShader", [](GLuint s) { return glIsShader(s) != GL_FALSE; });
}
int lua_glLinkProgram(lua_State* L) {
    return call<Unsigned>(L, "glLinkProgram", [](GLuint p) { glLinkProgram(p); });
}
int lua_glReleaseShaderCompiler(lua_State* L) {
    return call<>(L, "glReleaseShaderCompiler", []() { glReleaseShaderCompiler(); });
}
int lua_glShaderSource(lua_State* L) {
    // The shader is read as signed and cast to GLuint. Exactly one string is passed, and the null
    // length array tells GL it is terminated.
    return call<Signed, Text>(L, "glShaderSource", [](GLint shader, const char* source) {
        glShaderSource(static_cast<GLuint>(shader), 1, &source, nullptr);
    });
}

// ---------------------------------------------------------------- uniforms

int lua_glUniform1f(lua_State* L) {
    // Each scalar uniform entry takes a signed location followed by its components, with one Lua
    // number per GL parameter.
    return call<Signed, Float>(L, "glUniform1f", [](GLint l, GLfloat x) { glUniform1f(l, x); });
}
int lua_glUniform1i(lua_State* L) {
    return call<Signed, Signed>(L, "glUniform1i", [](GLint l, GLint x) { glUniform1i(l, x); });
}
int lua_glUniform2f(lua_State* L) {
    return call<Signed, Float, Float>(L, "glUniform2f", [](GLint l, GLfloat x, GLfloat y) { glUniform2f(l, x, y); });
}
int lua_glUniform2i(lua_State* L) {
    return call<Signed, Signed, Signed>(L, "glUniform2i", [](GLint l, GLint x, GLint y) { glUniform2i(l, x, y); });
}
int lua_glUniform3f(lua_State* L) {
    return call<Signed, Float, Float, Float>(
        L, "glUniform3f", [](GLint l, GLfloat x, GLfloat y, GLfloat z) { glUniform3f(l, x, y, z); });
}
int lua_glUniform3i(lua_State* L) {
    return call<Signed, Signed, Signed, Signed>(L, "glUniform3i",
                                                [](GLint l, GLint x, GLint y, GLint z) { glUniform3i(l, x, y, z); });
}
int lua_glUniform4f(lua_State* L) {
    return call<Signed, Float, Float, Float, Float>(
        L, "glUniform4f", [](GLint l, GLfloat x, GLfloat y, GLfloat z, GLfloat w) { glUniform4f(l, x, y, z, w); });
}
int lua_glUniform4i(lua_State* L) {
    return call<Signed, Signed, Signed, Signed, Signed>(
        L, "glUniform4i", [](GLint l, GLint x, GLint y, GLint z, GLint w) { glUniform4i(l, x, y, z, w); });
}

int lua_glUniform1fv(lua_State* L) {
    // Each vector entry supplies the element type, its component count and the converter applied
    // to every table element.
    return uniformVector<GLfloat, 1>(L, "glUniform1fv", toFloat,
                                     [](GLint l, GLsizei c, const GLfloat* v) { glUniform1fv(l, c, v); });
}
int lua_glUniform1iv(lua_State* L) {
    return uniformVector<GLint, 1>(L, "glUniform1iv", toInt,
                                   [](GLint l, GLsizei c, const GLint* v) { glUniform1iv(l, c, v); });
}
int lua_glUniform2fv(lua_State* L) {
    return uniformVector<GLfloat, 2>(L, "glUniform2fv", toFloat,
                                     [](GLint l, GLsizei c, const GLfloat* v) { glUniform2fv(l, c, v); });
}
int lua_glUniform2iv(lua_State* L) {
    return uniformVector<GLint, 2>(L, "glUniform2iv", toInt,
                                   [](GLint l, GLsizei c, const GLint* v) { glUniform2iv(l, c, v); });
}
int lua_glUniform3fv(lua_State* L) {
    return uniformVector<GLfloat, 3>(L, "glUniform3fv", toFloat,
                                     [](GLint l, GLsizei c, const GLfloat* v) { glUniform3fv(l, c, v); });
}
int lua_glUniform3iv(lua_State* L) {
    return uniformVector<GLint, 3>(L, "glUniform3iv", toInt,
                                   [](GLint l, GLsizei c, const GLint* v) { glUniform3iv(l, c, v); });
}
int lua_glUniform4fv(lua_State* L) {
    return uniformVector<GLfloat, 4>(L, "glUniform4fv", toFloat,
                                     [](GLint l, GLsizei c, const GLfloat* v) { glUniform4fv(l, c, v); });
}
int lua_glUniform4iv(lua_State* L) {
    return uniformVector<GLint, 4>(L, "glUniform4iv", toInt,
                                   [](GLint l, GLsizei c, const GLint* v) { glUniform4iv(l, c, v); });
}

// Byte as the Transpose kind makes transpose a number here, as for glUniformMatrix3fv.
int lua_glUniformMatrix2fv(lua_State* L) {
    return uniformMatrix<Byte, 2>(L, "glUniformMatrix2fv", [](GLint l, GLsizei c, GLboolean t, const GLfloat* v) {
        glUniformMatrix2fv(l, c, t, v);
    });
}
int lua_glUniformMatrix3fv(lua_State* L) {
    return uniformMatrix<Byte, 3>(L, "glUniformMatrix3fv", [](GLint l, GLsizei c, GLboolean t, const GLfloat* v) {
        glUniformMatrix3fv(l, c, t, v);
    });
}
// With the Boolean kind, transpose here must be a Lua boolean, not a number.
int lua_glUniformMatrix4fv(lua_State* L) {
    return uniformMatrix<Boolean, 4>(L, "glUniformMatrix4fv", [](GLint l, GLsizei c, GLboolean t, const GLfloat* v) {
        glUniformMatrix4fv(l, c, t, v);
    });
}

// Program 0 is passed to GL unchanged.
int lua_glUseProgram(lua_State* L) {
    return call<Unsigned>(L, "glUseProgram", [](GLuint p) { glUseProgram(p); });
}
int lua_glValidateProgram(lua_State* L) {
    return call<Unsigned>(L, "glValidateProgram", [](GLuint p) { glValidateProgram(p); });
}

// ---------------------------------------------------------------- vertex attributes

int lua_glVertexAttrib1f(lua_State* L) {
    // The index is read as unsigned here, while the vector forms below read it as signed.
    return call<Unsigned, Float>(L, "glVertexAttrib1f", [](GLuint i, GLfloat x) { glVertexAttrib1f(i, x); });
}
int lua_glVertexAttrib2f(lua_State* L) {
    return call<Unsigned, Float, Float>(L, "glVertexAttrib2f",
                                        [](GLuint i, GLfloat x, GLfloat y) { glVertexAttrib2f(i, x, y); });
}
int lua_glVertexAttrib3f(lua_State* L) {
    return call<Unsigned, Float, Float, Float>(
        L, "glVertexAttrib3f", [](GLuint i, GLfloat x, GLfloat y, GLfloat z) { glVertexAttrib3f(i, x, y, z); });
}
int lua_glVertexAttrib4f(lua_State* L) {
    return call<Unsigned, Float, Float, Float, Float>(
        L, "glVertexAttrib4f",
        [](GLuint i, GLfloat x, GLfloat y, GLfloat z, GLfloat w) { glVertexAttrib4f(i, x, y, z, w); });
}

int lua_glVertexAttrib1fv(lua_State* L) {
    // The array has at least one float; a longer table count reads more elements, but GL uses only
    // the first.
    return vertexAttribVector<1>(L, "glVertexAttrib1fv", [](GLuint i, const GLfloat* v) { glVertexAttrib1fv(i, v); });
}
int lua_glVertexAttrib2fv(lua_State* L) {
    return vertexAttribVector<2>(L, "glVertexAttrib2fv", [](GLuint i, const GLfloat* v) { glVertexAttrib2fv(i, v); });
}
int lua_glVertexAttrib3fv(lua_State* L) {
    return vertexAttribVector<3>(L, "glVertexAttrib3fv", [](GLuint i, const GLfloat* v) { glVertexAttrib3fv(i, v); });
}
int lua_glVertexAttrib4fv(lua_State* L) {
    return vertexAttribVector<4>(L, "glVertexAttrib4fv", [](GLuint i, const GLfloat* v) { glVertexAttrib4fv(i, v); });
}

// index, size, type, normalized, stride, offset: the offset is a byte offset
// into the bound array buffer, which there must be.
int lua_glVertexAttribPointer(lua_State* L) {
    const char* name = "glVertexAttribPointer";
    // normalized must be a Lua boolean, and the offset is a non-negative byte count read with the
    // unsigned kind.
    checkArguments<Unsigned, Signed, Unsigned, Boolean, Signed, Unsigned>(L, name);
    const auto [index, size, type, normalized, stride, offset] =
        readArguments<Unsigned, Signed, Unsigned, Boolean, Signed, Unsigned>(L);
    GLint buffer = 0;
    // The bound array buffer is queried because the offset is meaningful only relative to it.
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    if (!buffer) {
        tolua_Error err{};
        err.index = 6;
        err.type = "offset into a bound array buffer";
        // Without a bound array buffer the call is rejected here and GL is never given a
        // client-memory pointer.
        mgbind::raiseFerror(L, name, &err);
    }
    // The offset becomes the pointer value itself: offset 12 selects byte 12 of the bound buffer.
    glVertexAttribPointer(index, size, type, normalized, stride, reinterpret_cast<const void*>(uintptr_t(offset)));
    return 0;
}

int lua_glViewport(lua_State* L) {
    // Width and height go through the signed kind; GL receives any negative values unchanged.
    return call<Signed, Signed, Signed, Signed>(L, "glViewport",
                                                [](GLint x, GLint y, GLsizei w, GLsizei h) { glViewport(x, y, w, h); });
}
int lua_glEnableVertexAttribs(lua_State* L) {
    // The flags are read as signed and reinterpreted as 32 bits, so -1 sets all of them.
    return call<Signed>(L, "glEnableVertexAttribs",
                        [](GLint flags) { mg::GL::enableVertexAttribs(static_cast<uint32_t>(flags)); });
}
