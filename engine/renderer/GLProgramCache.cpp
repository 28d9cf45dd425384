/*
 * Builds the engine's default shader programs from a table and keeps them, with any added
 * programs, in a keyed map behind a shared instance made on first use. Each table row says whether
 * vertices carry texture coordinates and a colour, which matrix places them, and the program's own
 * uniforms and statements. vertexSource and fragmentSource assemble the two shader texts from a
 * row, and build compiles, links and finds the built-in uniforms, in that order. Loading adds only
 * missing keys, while reloading rebuilds existing programs in place so that pointers already
 * handed out still reach them.
 */
#include "engine/renderer/GLProgramCache.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/renderer/GLProgram.h"

namespace mg {

const char* const GLProgramCache::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgramCache::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgramCache::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgramCache::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgramCache::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* const GLProgramCache::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* const GLProgramCache::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* const GLProgramCache::SHADER_NAME_POSITION_TEXTURE_A8_COLOR = "ShaderPositionTextureA8Color";

namespace {

// Made by the first getInstance and cleared by destroyInstance; every static call goes through it.
GLProgramCache* g_sharedCache = nullptr;

// A default program: what its vertices carry and what its fragments do. The
// built-in uniforms (MG_PMatrix, MG_MVPMatrix, MG_Texture0...) are declared
// by GLProgram.
struct DefaultProgram {
    // Points at one of the SHADER_NAME_ constants and is read through only when loading, giving
    // the cache key for the row.
    const char* const* key;
    bool texture;          // a_texCoord, v_texCoord
    bool color;            // a_color, v_fragmentColor
    const char* matrix;    // MG_MVPMatrix, or MG_PMatrix for vertices already in view
    const char* uniforms;  // declarations of the program's own uniforms
    const char* fragment;  // the fragment shader's statements
    const char* vertex;    // more statements of the vertex shader
};

// One row per SHADER_NAME_ key; loading and reloading walk the rows in this order.
const DefaultProgram kDefaults[] = {
    {&GLProgramCache::SHADER_NAME_POSITION_TEXTURE_COLOR, true, true, "MG_MVPMatrix", "",
     "gl_FragColor = v_fragmentColor * texture2D(MG_Texture0, v_texCoord);", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, true, true, "MG_PMatrix", "",
     "gl_FragColor = v_fragmentColor * texture2D(MG_Texture0, v_texCoord);", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, true, true, "MG_MVPMatrix", "uniform float u_alphaValue;",
     "vec4 color = texture2D(MG_Texture0, v_texCoord);\n"
     "    if (color.a <= u_alphaValue) discard;\n"
     "    gl_FragColor = color * v_fragmentColor;", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_COLOR, false, true, "MG_MVPMatrix", "", "gl_FragColor = v_fragmentColor;", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_COLOR_NO_MVP, false, true, "MG_PMatrix", "",
     "gl_FragColor = v_fragmentColor;", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_TEXTURE, true, false, "MG_MVPMatrix", "",
     "gl_FragColor = texture2D(MG_Texture0, v_texCoord);", ""},
    {&GLProgramCache::SHADER_NAME_POSITION_U_COLOR, false, false, "MG_MVPMatrix",
     "uniform vec4 u_color;\nuniform float u_pointSize;", "gl_FragColor = u_color;", "gl_PointSize = u_pointSize;"},
    {&GLProgramCache::SHADER_NAME_POSITION_TEXTURE_A8_COLOR, true, true, "MG_MVPMatrix", "",
     "gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(MG_Texture0, v_texCoord).a);", ""},
};

// Both shaders get these same lines, so the varyings and the program's own uniforms are declared
// alike in each stage; the alpha-test row, for example, gives the v_texCoord and v_fragmentColor
// varyings followed by "uniform float u_alphaValue;".
std::string varyings(const DefaultProgram& d) {
    return std::string(d.texture ? "varying vec2 v_texCoord;\n" : "") +
           (d.color ? "varying vec4 v_fragmentColor;\n" : "") + d.uniforms + "\n";
}

// For the position-colour row (no texture, colour, MG_MVPMatrix, no extras) this yields the
// a_position and a_color attributes, the v_fragmentColor varying, and a main that sets gl_Position
// = MG_MVPMatrix * a_position and v_fragmentColor = a_color, then an empty statement line.
std::string vertexSource(const DefaultProgram& d) {
    return "attribute vec4 a_position;\n" + std::string(d.texture ? "attribute vec2 a_texCoord;\n" : "") +
           (d.color ? "attribute vec4 a_color;\n" : "") + varyings(d) + "void main() {\n    gl_Position = " +
           d.matrix + " * a_position;\n" + (d.texture ? "    v_texCoord = a_texCoord;\n" : "") +
           (d.color ? "    v_fragmentColor = a_color;\n" : "") +
           "    " + d.vertex + "\n}\n";
}

std::string fragmentSource(const DefaultProgram& d) {
    return varyings(d) + "void main() {\n    " + d.fragment + "\n}\n";
}

// link needs the compiled shaders, and updateUniforms looks up the built-in uniforms among those
// the link assigned, so the order matters; the result of each step is not checked here.
void build(GLProgram* program, const DefaultProgram& source) {
    program->initWithByteArrays(vertexSource(source).c_str(), fragmentSource(source).c_str());
    program->link();
    program->updateUniforms();
}

// The autorelease balances the new, so once the program is inserted, the cache's hold is what
// keeps it alive.
GLProgram* newProgram(const DefaultProgram& source) {
    auto* program = new GLProgram();
    build(program, source);
    program->autorelease();
    return program;
}

}  // namespace

// The first call creates the cache and fills it with the defaults; later calls return the same
// instance.
GLProgramCache* GLProgramCache::getInstance() {
    if (!g_sharedCache) {
        g_sharedCache = new GLProgramCache();
        g_sharedCache->loadDefaultGLPrograms();
    }
    return g_sharedCache;
}

// Releases the shared cache and clears the pointer, so a later getInstance builds a fresh one with
// the defaults.
void GLProgramCache::destroyInstance() { MG_SAFE_RELEASE_NULL(g_sharedCache); }

void GLProgramCache::loadDefaultGLPrograms() {
    // A key already present, such as a program a caller added under a default name, is left as it
    // is.
    for (const DefaultProgram& d : kDefaults)
        if (!_programs.at(*d.key)) _programs.insert(*d.key, newProgram(d));
}

void GLProgramCache::reloadDefaultGLPrograms() {
    for (const DefaultProgram& d : kDefaults) {
        // Rebuilding the existing object keeps pointers held elsewhere, such as by a program
        // state, valid with the new shaders; only missing keys get a new program.
        if (GLProgram* program = _programs.at(*d.key))
            build(program, d);
        else
            _programs.insert(*d.key, newProgram(d));
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const { return _programs.at(key); }

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    // A null program is only logged, and whatever is already under the key stays.
    if (!program) {
        log("GLProgramCache::addGLProgram: no program for '%s'", key.c_str());
        return;
    }
    _programs.insert(key, program);
}

}  // namespace mg
