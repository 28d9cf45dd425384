// Hand-written functions of mg.GLProgram.
#include <tolua++.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/2d/nodes/Layer.h"
#include "engine/2d/nodes/LayerMultiplex.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/base/Vector.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/Texture2D.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

// More values than this are never read for one array setter.
constexpr size_t kMaxUniformValues = size_t{1} << 16;

// An array setter: location, a table of count × width numbers, count. The
// values are read as floats (matrices) or truncated to ints (vectors).
template <class T>
int setUniformArray(const HandCall& call, const char* arrayName, size_t width,
                    void (mg::GLProgram::*setter)(int, const T*, unsigned int)) {
    // Stack slot 1 holds the program, slot 2 the location, slot 3 the table and slot 4 the count,
    // so argc counts the three arguments after self.
    lua_State* L = call.state();
    auto program = call.object<mg::GLProgram>();
    if (call.argc() != 3) return call.wrongCount(mgbind::kInstance, 3);
    int location = 0;
    unsigned int count = 0;
    bool ok = int32FromLua(L, 2, &location, call.label());
    // Because &= does not short-circuit, the count is still converted when the location fails, and
    // one error covers both.
    ok &= uint32FromLua(L, 4, &count, call.label());
    if (!ok) return luaL_error(L, "Parse params error in the %s", call.name());
    tolua_Error error;
    // The table is checked only after both numbers have converted.
    if (!tolua_istable(L, 3, 0, &error)) return call.fail(&error);
    // Dividing the cap by the width keeps count × width within kMaxUniformValues without first
    // multiplying; for width 16, a count of 4096 (65536 values) passes and 4097 fails.
    if (count > kMaxUniformValues / width) return luaL_error(L, "Allocate %s in the %s failed!", arrayName, call.name());
    const size_t total = count * width;
    // The vector starts zeroed, and every entry up to total is then overwritten from the table.
    std::vector<T> values(total);
    for (size_t i = 0; i < total; ++i) {
        // Lua tables are 1-based, so value i comes from field i + 1; a missing field reads as the
        // default 0.
        const double value = tolua_tofieldnumber(L, 3, static_cast<int>(i + 1), 0);
        // The conversion is chosen per instantiation: float arrays go through conv::toFloat, and
        // int arrays are truncated by conv::toInt32.
        if constexpr (std::is_same<T, float>::value)
            values[i] = conv::toFloat(value);
        else
            values[i] = conv::toInt32(value);
    }
    (program->*setter)(location, values.data(), count);
    return call.returnSelf();
}

// getUniform and getVertexAttrib: the description of a name, or nil.
template <class Description>
int describe(const HandCall& call, Description* (mg::GLProgram::*lookup)(const std::string&),
             void (*push)(lua_State*, const Description&)) {
    // Slot 1 holds the program and slot 2 the name; argc counts only the name.
    lua_State* L = call.state();
    auto program = call.object<mg::GLProgram>();
    if (call.argc() != 1) return call.wrongCount(mgbind::kInstance, 1);
    std::string name;
    // A name that fails to convert gives zero results rather than a pushed nil.
    if (!stringFromLua(L, 2, &name, call.label())) return call.results(0);
    // The lookup returns a pointer, and null means the program has no entry under that name, which
    // is answered with nil.
    if (const Description* found = (program->*lookup)(name)) {
        const Description description = *found;  // a copy: the push may let the program go
        push(L, description);
    } else {
        lua_pushnil(L);
    }
    return call.results(1);
}

}  // namespace

// Slot 1 is the class table, and slots 2 and 3 hold the vertex and fragment file names.
int tolua_mg_GLProgram_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_GLProgram_create);
    call.classTable();
    if (call.argc() != 2) return call.wrongCount("%s wrong number of arguments: %d, was expecting %d\n", 2);
    std::string vertexFile, fragmentFile;
    stringFromLua(L, 2, &vertexFile, call.label());
    stringFromLua(L, 3, &fragmentFile, call.label());
    auto* program = new mg::GLProgram();
    // The program is autoreleased as soon as it is made, before initWithFilenames runs.
    program->autorelease();
    program->initWithFilenames(vertexFile, fragmentFile);
    // The program is pushed as mg.GLProgram, keyed by its _ID and _luaID fields.
    toluafix_push_object(L, static_cast<int>(program->_ID), &program->_luaID, program, "mg.GLProgram");
    return call.results(1);
}

// Answers with the handle from getProgram, pushed as a Lua number.
int tolua_mg_GLProgram_getProgram(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_GLProgram_getProgram);
    auto program = call.self<mg::GLProgram>();
    if (call.argc() != 0) return call.wrongCount(0);
    tolua_pushnumber(L, program->getProgram());
    return call.results(1);
}

// One to four float values by the count of numbers after the location.
int tolua_mg_GLProgram_setUniformLocationF32(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_GLProgram_setUniformLocationF32);
    auto program = call.self<mg::GLProgram>();
    const int argc = call.argc();
    // argc counts the location plus one to four values, so it must be 2 to 5.
    if (argc < 2 || argc > 5) return call.wrongCount(" %s has wrong number of arguments: %d, was expecting %d\n", 2);
    tolua_Error error;
    // Each slot from 2 to argc + 1 must hold a number, which covers the location and every value.
    for (int i = 2; i <= argc + 1; ++i)
        if (!tolua_isnumber(L, i, 0, &error)) return call.fail(&error);
    const int location = conv::toInt32(tolua_tonumber(L, 2, 0));
    float f[4];
    // Only argc − 1 entries of f are filled. The switch reads exactly that many; for example, argc
    // 3 reads slots 3 and 4 into f[0] and f[1] and calls setUniformLocationWith2f.
    for (int i = 0; i < argc - 1; ++i) f[i] = conv::toFloat(tolua_tonumber(L, i + 3, 0));
    switch (argc) {
        case 2: program->setUniformLocationWith1f(location, f[0]); break;
        case 3: program->setUniformLocationWith2f(location, f[0], f[1]); break;
        case 4: program->setUniformLocationWith3f(location, f[0], f[1], f[2]); break;
        // Because the range check allows nothing above 5, the default branch runs only when argc
        // is 5, with four values.
        default: program->setUniformLocationWith4f(location, f[0], f[1], f[2], f[3]); break;
    }
    return call.results(0);
}

// Looks up a uniform by name and pushes a copy through uniformToLua, or nil when it is absent.
int lua_mg_GLProgram_getUniform(lua_State* L) {
    return describe<mg::Uniform>(HandCall(L, mgtext::lua_mg_GLProgram_getUniform), &mg::GLProgram::getUniform,
                                 uniformToLua);
}

// Looks up a vertex attribute by name and pushes a copy through vertexAttribToLua, or nil when it
// is absent.
int lua_mg_GLProgram_getVertexAttrib(lua_State* L) {
    return describe<mg::VertexAttrib>(HandCall(L, mgtext::lua_mg_GLProgram_getVertexAttrib),
                                      &mg::GLProgram::getVertexAttrib, vertexAttribToLua);
}

// Each 2×2 matrix takes 4 floats, so a count of 3 needs a table of 12 numbers.
int lua_mg_GLProgram_setUniformLocationWithMatrix2fv(lua_State* L) {
    return setUniformArray<float>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWithMatrix2fv), "matrixArry",
                                  4, &mg::GLProgram::setUniformLocationWithMatrix2fv);
}

// Each 3×3 matrix takes 9 floats, so the count cap is 65536 / 9 = 7281.
int lua_mg_GLProgram_setUniformLocationWithMatrix3fv(lua_State* L) {
    return setUniformArray<float>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWithMatrix3fv), "matrixArry",
                                  9, &mg::GLProgram::setUniformLocationWithMatrix3fv);
}

// Each 4×4 matrix takes 16 floats, so a count of at most 4096 is accepted.
int lua_mg_GLProgram_setUniformLocationWithMatrix4fv(lua_State* L) {
    return setUniformArray<float>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWithMatrix4fv), "matrixArry",
                                  16, &mg::GLProgram::setUniformLocationWithMatrix4fv);
}

// Each vector takes 2 ints, so a count of 5 reads 10 numbers, each truncated.
int lua_mg_GLProgram_setUniformLocationWith2iv(lua_State* L) {
    return setUniformArray<int>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWith2iv), "intArray", 2,
                                &mg::GLProgram::setUniformLocationWith2iv);
}

// Each vector takes 3 ints, read as count × 3 table entries.
int lua_mg_GLProgram_setUniformLocationWith3iv(lua_State* L) {
    return setUniformArray<int>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWith3iv), "intArray", 3,
                                &mg::GLProgram::setUniformLocationWith3iv);
}

// Each vector takes 4 ints, read as count × 4 table entries.
int lua_mg_GLProgram_setUniformLocationWith4iv(lua_State* L) {
    return setUniformArray<int>(HandCall(L, mgtext::lua_mg_GLProgram_setUniformLocationWith4iv), "intArray", 4,
                                &mg::GLProgram::setUniformLocationWith4iv);
}
