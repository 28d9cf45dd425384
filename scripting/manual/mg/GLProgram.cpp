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
#include "scripting/support/BindingSupport.h"

namespace {

// ---------------------------------------------------------------- shader programs


// More values than this are never read for one array setter.
constexpr size_t kMaxUniformValues = size_t{1} << 16;

// An array setter: location, a table of count × width numbers, count. The
// values are read as floats (matrices) or truncated to ints (vectors).
template <class T>
int setUniformArray(lua_State* L, const char* fn, const char* label, const char* arrayName, size_t width,
                    void (mg::GLProgram::*setter)(int, const T*, unsigned int)) {
    auto* program = static_cast<mg::GLProgram*>(mgbind::self(L, "mg.GLProgram", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 3) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 3);
    int location = 0;
    unsigned int count = 0;
    bool ok = int32FromLua(L, 2, &location, label);
    ok &= uint32FromLua(L, 4, &count, label);
    if (!ok) return luaL_error(L, "Parse params error in the %s", fn);
    tolua_Error error;
    if (!tolua_istable(L, 3, 0, &error)) return mgbind::ferror(L, fn, &error);
    if (count > kMaxUniformValues / width) return luaL_error(L, "Allocate %s in the %s failed!", arrayName, fn);
    const size_t total = count * width;
    std::vector<T> values(total);
    for (size_t i = 0; i < total; ++i) {
        const double value = tolua_tofieldnumber(L, 3, static_cast<int>(i + 1), 0);
        if constexpr (std::is_same<T, float>::value)
            values[i] = conv::toFloat(value);
        else
            values[i] = conv::toInt32(value);
    }
    (program->*setter)(location, values.data(), count);
    lua_settop(L, 1);
    return 1;
}

}  // namespace

int tolua_mg_GLProgram_create(lua_State* L) {
    const char* const label = "mg.GLProgram:create";
    mgbind::checkClass(L, "mg.GLProgram", "tolua_mg_GLProgram_create");
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return mgbind::countError(L, "%s wrong number of arguments: %d, was expecting %d\n", label, argc, 2);
    std::string vertexFile, fragmentFile;
    stringFromLua(L, 2, &vertexFile, label);
    stringFromLua(L, 3, &fragmentFile, label);
    auto* program = new mg::GLProgram();
    program->autorelease();
    program->initWithFilenames(vertexFile, fragmentFile);
    toluafix_push_object(L, static_cast<int>(program->_ID), &program->_luaID, program, "mg.GLProgram");
    return 1;
}

int tolua_mg_GLProgram_getProgram(lua_State* L) {
    auto* program = static_cast<mg::GLProgram*>(mgbind::handSelf(L, "mg.GLProgram", "tolua_mg_GLProgram_getProgram"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::countError(L, mgbind::kHandCount, "mg.GLProgram:getProgram", argc, 0);
    tolua_pushnumber(L, program->getProgram());
    return 1;
}

// One to four float values by the count of numbers after the location.
int tolua_mg_GLProgram_setUniformLocationF32(lua_State* L) {
    const char* const fn = "tolua_mg_GLProgram_setUniformLocationF32";
    auto* program = static_cast<mg::GLProgram*>(mgbind::handSelf(L, "mg.GLProgram", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc < 2 || argc > 5)
        return mgbind::countError(L, " %s has wrong number of arguments: %d, was expecting %d\n",
                                  "mg.GLProgram:setUniformLocationF32", argc, 2);
    tolua_Error error;
    for (int i = 2; i <= argc + 1; ++i)
        if (!tolua_isnumber(L, i, 0, &error)) return mgbind::ferror(L, fn, &error);
    const int location = conv::toInt32(tolua_tonumber(L, 2, 0));
    float f[4];
    for (int i = 0; i < argc - 1; ++i) f[i] = conv::toFloat(tolua_tonumber(L, i + 3, 0));
    switch (argc) {
        case 2: program->setUniformLocationWith1f(location, f[0]); break;
        case 3: program->setUniformLocationWith2f(location, f[0], f[1]); break;
        case 4: program->setUniformLocationWith3f(location, f[0], f[1], f[2]); break;
        default: program->setUniformLocationWith4f(location, f[0], f[1], f[2], f[3]); break;
    }
    return 0;
}

namespace {

// getUniform and getVertexAttrib: the description of a name, or nil.
template <class Description>
int describe(lua_State* L, const char* fn, const char* label,
             Description* (mg::GLProgram::*lookup)(const std::string&),
             void (*push)(lua_State*, const Description&)) {
    auto* program = static_cast<mg::GLProgram*>(mgbind::self(L, "mg.GLProgram", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
    std::string name;
    if (!stringFromLua(L, 2, &name, label)) return 0;
    if (const Description* found = (program->*lookup)(name))
        push(L, *found);
    else
        lua_pushnil(L);
    return 1;
}

}  // namespace

int lua_mg_GLProgram_getUniform(lua_State* L) {
    return describe<mg::Uniform>(L, "lua_mg_GLProgram_getUniform", "mg.GLProgram:getUniform:getUniform",
                                 &mg::GLProgram::getUniform, uniformToLua);
}

int lua_mg_GLProgram_getVertexAttrib(lua_State* L) {
    return describe<mg::VertexAttrib>(L, "lua_mg_GLProgram_getVertexAttrib", "mg.GLProgram:getVertexAttrib",
                                      &mg::GLProgram::getVertexAttrib, vertexAttribToLua);
}

int lua_mg_GLProgram_setUniformLocationWithMatrix2fv(lua_State* L) {
    return setUniformArray<float>(L, "lua_mg_GLProgram_setUniformLocationWithMatrix2fv",
                                  "mg.GLProgram:setUniformLocationWithMatrix2fv", "matrixArry", 4,
                                  &mg::GLProgram::setUniformLocationWithMatrix2fv);
}

int lua_mg_GLProgram_setUniformLocationWithMatrix3fv(lua_State* L) {
    return setUniformArray<float>(L, "lua_mg_GLProgram_setUniformLocationWithMatrix3fv",
                                  "mg.GLProgram:setUniformLocationWithMatrix3fv", "matrixArry", 9,
                                  &mg::GLProgram::setUniformLocationWithMatrix3fv);
}

int lua_mg_GLProgram_setUniformLocationWithMatrix4fv(lua_State* L) {
    return setUniformArray<float>(L, "lua_mg_GLProgram_setUniformLocationWithMatrix4fv",
                                  "mg.GLProgram:setUniformLocationWithMatrix4fv", "matrixArry", 16,
                                  &mg::GLProgram::setUniformLocationWithMatrix4fv);
}

int lua_mg_GLProgram_setUniformLocationWith2iv(lua_State* L) {
    return setUniformArray<int>(L, "lua_mg_GLProgram_setUniformLocationWith2iv",
                                "mg.GLProgram:setUniformLocationWith2iv", "intArray", 2,
                                &mg::GLProgram::setUniformLocationWith2iv);
}

int lua_mg_GLProgram_setUniformLocationWith3iv(lua_State* L) {
    return setUniformArray<int>(L, "lua_mg_GLProgram_setUniformLocationWith3iv",
                                "mg.GLProgram:setUniformLocationWith3iv", "intArray", 3,
                                &mg::GLProgram::setUniformLocationWith3iv);
}

int lua_mg_GLProgram_setUniformLocationWith4iv(lua_State* L) {
    return setUniformArray<int>(L, "lua_mg_GLProgram_setUniformLocationWith4iv",
                                "mg.GLProgram:setUniformLocationWith4iv", "intArray", 4,
                                &mg::GLProgram::setUniformLocationWith4iv);
}
