/*
 * Holds, for one shader program, the values of its own uniforms and vertex attributes until apply
 * pushes them to the program. setGLProgram copies the program's non-built-in uniforms into a
 * name-keyed table with a location-to-name index and records its attributes. Setters then fill a
 * uniform's tagged value, retaining any texture and giving each texture uniform its own unit.
 * apply uses the program, sets the built-in matrices, then sends every uniform that has a value.
 * States made through getOrCreate are shared per program in a table that the destructor and
 * setGLProgram keep in step.
 */
#include "engine/renderer/GLProgramState.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/Texture2D.h"

namespace mg {
namespace {

// The state each program's users share, while it lives (not retained).
std::unordered_map<GLProgram*, GLProgramState*> g_sharedStates;

// Prefix test. "MG_Texture0" matches "MG_" and is skipped, while a name shorter than the prefix,
// such as "MG", compares unequal and counts as the program's own.
bool isBuiltin(const std::string& name) {
    return name.compare(0, std::strlen(GLProgram::BUILTIN_UNIFORM_PREFIX), GLProgram::BUILTIN_UNIFORM_PREFIX) == 0;
}

bool isEngineAttribute(const std::string& name) {
    return name == GLProgram::ATTRIBUTE_NAME_POSITION || name == GLProgram::ATTRIBUTE_NAME_COLOR ||
           name == GLProgram::ATTRIBUTE_NAME_TEX_COORD || name == GLProgram::ATTRIBUTE_NAME_NORMAL;
}

}  // namespace

// The state retains the program through setGLProgram; the autorelease leaves ownership of the
// state with whoever retains it.
GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) {
        log("GLProgramState::create: no program");
        return nullptr;
    }
    auto* state = new GLProgramState();
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

// A state found in the table is returned without retaining it. A null program misses the lookup,
// create returns null, and nothing is stored.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    auto it = g_sharedStates.find(program);
    if (it != g_sharedStates.end()) return it->second;
    GLProgramState* state = create(program);
    if (state) {
        g_sharedStates[program] = state;
        // Marks the state so that its destructor or a later setGLProgram removes this entry.
        state->_shared = true;
    }
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& glProgramName) {
    // getInstance loads the default programs on first use, so the SHADER_NAME_ keys resolve here.
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(glProgramName);
    if (!program) {
        log("GLProgramState: no program named '%s'", glProgramName.c_str());
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

GLProgramState::~GLProgramState() {
    // The entry is removed first so that the table never points at a destroyed state.
    if (_shared) g_sharedStates.erase(_glProgram);
    clearUniforms();
    MG_SAFE_RELEASE(_glProgram);
}

void GLProgramState::clearUniforms() {
    // Each texture a setter retained is released before the table is dropped.
    for (auto& entry : _uniforms) MG_SAFE_RELEASE(entry.second.texture);
    _uniforms.clear();
    _uniformNames.clear();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (!program) {
        log("GLProgramState::setGLProgram: no program");
        return;
    }
    // Setting the same program again keeps every value already set.
    if (program == _glProgram) return;
    // Once it changes program, the state stops being the shared one for the old program; later
    // lookups for that program make a new state.
    if (_shared) {
        g_sharedStates.erase(_glProgram);
        _shared = false;
    }
    program->retain();
    MG_SAFE_RELEASE(_glProgram);
    _glProgram = program;
    clearUniforms();
    // Unit 0 belongs to the built-in sampler, which updateUniforms points at unit 0, so the
    // state's own textures start at unit 1.
    _nextTextureUnit = 1;
    for (const auto& entry : program->getUniforms()) {
        if (isBuiltin(entry.first)) continue;
        _uniforms[entry.first].uniform = entry.second;
        // Both maps are filled together, so each location in _uniformNames names an entry of
        // _uniforms.
        _uniformNames[entry.second.location] = entry.first;
    }
    _attribValues.clear();
    _vertexAttribCount = 0;
    _vertexAttribsFlags = 0;
    // Example: a_position at index 0 and a_texCoord at index 2 give flags 0b101 (5) and a count of
    // 0, because both are engine attributes.
    for (const auto& entry : program->getVertexAttribs()) {
        if (!isEngineAttribute(entry.first)) ++_vertexAttribCount;
        if (entry.second.index < 32) _vertexAttribsFlags |= 1u << entry.second.index;
    }
}

// ---------------------------------------------------------------- applying

void GLProgramState::apply(const Mat4& modelView) {
    // The program must be in use before its uniforms are set, and the built-in matrices come
    // before the state's own values.
    applyGLProgram(modelView);
    applyAttributes();
    applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
    _glProgram->use();
    _glProgram->setUniformsForBuiltins(modelView);
}

// Without GL there is no attribute state to enable.
void GLProgramState::applyAttributes(bool) {}

void GLProgramState::applyUniforms() {
    for (const auto& entry : _uniforms) {
        const UniformValue& v = entry.second;
        const int location = v.uniform.location;
        switch (v.type) {
            // A uniform no setter has touched is not sent, so the program keeps its last value for
            // it.
            case UniformValue::Type::NONE: break;
            case UniformValue::Type::INT: _glProgram->setUniformLocationWith1i(location, v.integer); break;
            case UniformValue::Type::FLOAT: _glProgram->setUniformLocationWith1fv(location, v.floats, 1); break;
            case UniformValue::Type::VEC2: _glProgram->setUniformLocationWith2fv(location, v.floats, 1); break;
            case UniformValue::Type::VEC3: _glProgram->setUniformLocationWith3fv(location, v.floats, 1); break;
            case UniformValue::Type::VEC4: _glProgram->setUniformLocationWith4fv(location, v.floats, 1); break;
            case UniformValue::Type::MAT4: _glProgram->setUniformLocationWithMatrix4fv(location, v.floats, 1); break;
            // A texture uniform sends its unit number, not the texture's id.
            case UniformValue::Type::TEXTURE: _glProgram->setUniformLocationWith1i(location, v.textureUnit); break;
        }
    }
}

// ---------------------------------------------------------------- values

GLProgramState::UniformValue* GLProgramState::valueOf(const std::string& uniformName) {
    auto it = _uniforms.find(uniformName);
    if (it != _uniforms.end()) return &it->second;
    log("GLProgramState: no uniform named '%s'", uniformName.c_str());
    return nullptr;
}

GLProgramState::UniformValue* GLProgramState::valueOf(int uniformLocation) {
    auto it = _uniformNames.find(uniformLocation);
    // Location 5 that maps to "u_color", for example, returns the u_color entry.
    if (it != _uniformNames.end()) return &_uniforms[it->second];
    log("GLProgramState: no uniform at location %d", uniformLocation);
    return nullptr;
}

// Unlike valueOf, a missing name returns null without logging.
const GLProgramState::UniformValue* GLProgramState::getUniformValue(const std::string& uniformName) const {
    auto it = _uniforms.find(uniformName);
    return it == _uniforms.end() ? nullptr : &it->second;
}

const GLProgramState::UniformValue* GLProgramState::getUniformValue(int uniformLocation) const {
    auto it = _uniformNames.find(uniformLocation);
    return it == _uniformNames.end() ? nullptr : getUniformValue(it->second);
}

void GLProgramState::setFloats(UniformValue* value, UniformValue::Type type, const float* floats, int count) {
    if (!value) return;
    // Clearing first releases any texture the uniform held; the type set next replaces TEXTURE.
    setTexture(value, nullptr, 0);
    value->type = type;
    // Copies count floats: 1 for FLOAT up to 16 for MAT4.
    std::memcpy(value->floats, floats, sizeof(float) * static_cast<size_t>(count));
}

void GLProgramState::setInteger(UniformValue* value, int integer) {
    if (!value) return;
    setTexture(value, nullptr, 0);
    value->type = UniformValue::Type::INT;
    value->integer = integer;
}

void GLProgramState::setTexture(UniformValue* value, Texture2D* texture, unsigned int textureId) {
    // The texture is retained before the old one is released, so setting the same texture again
    // does not free it in between.
    MG_SAFE_RETAIN(texture);
    MG_SAFE_RELEASE(value->texture);
    value->texture = texture;
    value->textureId = textureId;
    // With no texture and no id the value is only cleared, keeping its type; setFloats and
    // setInteger overwrite the type afterwards.
    if (!texture && !textureId) return;
    // A unit is handed out only when the uniform first becomes a texture. Two texture uniforms on
    // a fresh state get units 1 and 2, and setting the first one again keeps unit 1.
    if (value->type != UniformValue::Type::TEXTURE) value->textureUnit = _nextTextureUnit++;
    value->type = UniformValue::Type::TEXTURE;
}

void GLProgramState::setUniformInt(const std::string& uniformName, int value) {
    setInteger(valueOf(uniformName), value);
}
void GLProgramState::setUniformInt(int uniformLocation, int value) { setInteger(valueOf(uniformLocation), value); }
void GLProgramState::setUniformFloat(const std::string& uniformName, float value) {
    setFloats(valueOf(uniformName), UniformValue::Type::FLOAT, &value, 1);
}
void GLProgramState::setUniformFloat(int uniformLocation, float value) {
    setFloats(valueOf(uniformLocation), UniformValue::Type::FLOAT, &value, 1);
}
void GLProgramState::setUniformVec2(const std::string& uniformName, const Vec2& value) {
    setFloats(valueOf(uniformName), UniformValue::Type::VEC2, &value.x, 2);
}
void GLProgramState::setUniformVec2(int uniformLocation, const Vec2& value) {
    setFloats(valueOf(uniformLocation), UniformValue::Type::VEC2, &value.x, 2);
}
void GLProgramState::setUniformVec3(const std::string& uniformName, const Vec3& value) {
    setFloats(valueOf(uniformName), UniformValue::Type::VEC3, &value.x, 3);
}
void GLProgramState::setUniformVec3(int uniformLocation, const Vec3& value) {
    setFloats(valueOf(uniformLocation), UniformValue::Type::VEC3, &value.x, 3);
}
void GLProgramState::setUniformVec4(const std::string& uniformName, const Vec4& value) {
    setFloats(valueOf(uniformName), UniformValue::Type::VEC4, &value.x, 4);
}
void GLProgramState::setUniformVec4(int uniformLocation, const Vec4& value) {
    setFloats(valueOf(uniformLocation), UniformValue::Type::VEC4, &value.x, 4);
}
void GLProgramState::setUniformMat4(const std::string& uniformName, const Mat4& value) {
    setFloats(valueOf(uniformName), UniformValue::Type::MAT4, value.m, 16);
}
void GLProgramState::setUniformMat4(int uniformLocation, const Mat4& value) {
    setFloats(valueOf(uniformLocation), UniformValue::Type::MAT4, value.m, 16);
}

void GLProgramState::setUniformTexture(const std::string& uniformName, Texture2D* texture) {
    // A null texture passes id 0, which clears the value.
    if (UniformValue* v = valueOf(uniformName)) setTexture(v, texture, texture ? texture->getName() : 0);
}
void GLProgramState::setUniformTexture(const std::string& uniformName, unsigned int textureId) {
    if (UniformValue* v = valueOf(uniformName)) setTexture(v, nullptr, textureId);
}
void GLProgramState::setUniformTexture(int uniformLocation, Texture2D* texture) {
    if (UniformValue* v = valueOf(uniformLocation)) setTexture(v, texture, texture ? texture->getName() : 0);
}
void GLProgramState::setUniformTexture(int uniformLocation, unsigned int textureId) {
    if (UniformValue* v = valueOf(uniformLocation)) setTexture(v, nullptr, textureId);
}

// ---------------------------------------------------------------- attributes

GLProgramState::VertexAttribValue* GLProgramState::attribValueOf(const std::string& name) {
    // Only attributes the linked program has can take a value; an entry for the name is created on
    // first use.
    if (!_glProgram || !_glProgram->getVertexAttribs().count(name)) {
        log("GLProgramState: no attribute named '%s'", name.c_str());
        return nullptr;
    }
    return &_attribValues[name];
}

void GLProgramState::setVertexAttribPointer(const std::string& name, int size, unsigned int type, bool normalized,
                                            int stride, long offset) {
    // A buffer offset with no client data.
    if (VertexAttribValue* value = attribValueOf(name)) *value = {size, type, normalized, stride, offset, {}};
}

void GLProgramState::setVertexAttribPointer(const std::string& name, int size, unsigned int type, bool normalized,
                                            int stride, std::vector<float> data) {
    // Client data replaces any offset, which is set to 0.
    if (VertexAttribValue* value = attribValueOf(name))
        *value = {size, type, normalized, stride, 0, std::move(data)};
}

// Null until a setVertexAttribPointer call has stored a value for the name.
const GLProgramState::VertexAttribValue* GLProgramState::getVertexAttribValue(const std::string& name) const {
    auto it = _attribValues.find(name);
    return it == _attribValues.end() ? nullptr : &it->second;
}

}  // namespace mg
