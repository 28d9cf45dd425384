#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/renderer/Uniform.h"

namespace mg {
class GLProgram;
class Texture2D;

// A shader program with the values of its own uniforms (not the built-in
// ones), which apply hands to the program, and the flags of the vertex
// attributes it uses. A uniform is addressed by name or by location; one
// the program does not have is ignored with a log line.
class GLProgramState : public Ref {
public:
    // A uniform's value: what was last set, of which kind.
    struct UniformValue {
        enum class Type { NONE, INT, FLOAT, VEC2, VEC3, VEC4, MAT4, TEXTURE };
        Uniform uniform;
        Type type = Type::NONE;
        float floats[16] = {};
        int integer = 0;
        unsigned int textureId = 0;
        int textureUnit = 0;
        Texture2D* texture = nullptr;  // retained by the state
    };

    // Where a vertex attribute's values come from: a byte offset into the
    // bound vertex buffer, or floats of the state's own, kept for as long as
    // the attribute uses them.
    struct VertexAttribValue {
        int size = 0;
        unsigned int type = 0;  // GL enum
        bool normalized = false;
        int stride = 0;
        long offset = 0;
        std::vector<float> data;
    };

    // Null for no program, with a log line.
    static GLProgramState* create(GLProgram* program);
    // The state shared by the program's users while one holds it, else a new one.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // The same for the program of that name in the shared program cache.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& glProgramName);

    GLProgram* getGLProgram() const { return _glProgram; }
    // Retains the program and takes its uniforms, with no values; null is
    // refused with a log line.
    void setGLProgram(GLProgram* program);

    // The program with the built-in uniforms, the attributes, then the uniforms.
    void apply(const Mat4& modelView);
    void applyGLProgram(const Mat4& modelView);
    void applyAttributes(bool applyAttribFlags = true);
    void applyUniforms();

    ssize_t getUniformCount() const { return static_cast<ssize_t>(_uniforms.size()); }
    ssize_t getVertexAttribCount() const { return _vertexAttribCount; }
    // Bit n: the program uses an attribute at location n.
    uint32_t getVertexAttribsFlags() const { return _vertexAttribsFlags; }

    void setUniformInt(const std::string& uniformName, int value);
    void setUniformInt(int uniformLocation, int value);
    void setUniformFloat(const std::string& uniformName, float value);
    void setUniformFloat(int uniformLocation, float value);
    void setUniformVec2(const std::string& uniformName, const Vec2& value);
    void setUniformVec2(int uniformLocation, const Vec2& value);
    void setUniformVec3(const std::string& uniformName, const Vec3& value);
    void setUniformVec3(int uniformLocation, const Vec3& value);
    void setUniformVec4(const std::string& uniformName, const Vec4& value);
    void setUniformVec4(int uniformLocation, const Vec4& value);
    void setUniformMat4(const std::string& uniformName, const Mat4& value);
    void setUniformMat4(int uniformLocation, const Mat4& value);
    // A texture object (retained) or a texture name, on a unit of its own.
    void setUniformTexture(const std::string& uniformName, Texture2D* texture);
    void setUniformTexture(const std::string& uniformName, unsigned int textureId);
    void setUniformTexture(int uniformLocation, Texture2D* texture);
    void setUniformTexture(int uniformLocation, unsigned int textureId);

    // Null for a uniform the program does not have.
    const UniformValue* getUniformValue(const std::string& uniformName) const;
    const UniformValue* getUniformValue(int uniformLocation) const;

    // The source of an attribute of the program, from an offset or from a
    // copy of the floats; one the program does not have is ignored with a log line.
    void setVertexAttribPointer(const std::string& name, int size, unsigned int type, bool normalized, int stride,
                                long offset);
    void setVertexAttribPointer(const std::string& name, int size, unsigned int type, bool normalized, int stride,
                                std::vector<float> data);
    // Null for an attribute given no source.
    const VertexAttribValue* getVertexAttribValue(const std::string& name) const;

protected:
    GLProgramState() = default;
    ~GLProgramState() override;

    UniformValue* valueOf(const std::string& uniformName);
    UniformValue* valueOf(int uniformLocation);
    // Each ignores a null value.
    void setFloats(UniformValue* value, UniformValue::Type type, const float* floats, int count);
    void setInteger(UniformValue* value, int integer);
    void setTexture(UniformValue* value, Texture2D* texture, unsigned int textureId);
    void clearUniforms();
    // Null for an attribute the program does not have.
    VertexAttribValue* attribValueOf(const std::string& name);

    GLProgram* _glProgram = nullptr;  // retained
    std::unordered_map<std::string, UniformValue> _uniforms;
    std::unordered_map<int, std::string> _uniformNames;  // by location
    std::unordered_map<std::string, VertexAttribValue> _attribValues;
    ssize_t _vertexAttribCount = 0;
    uint32_t _vertexAttribsFlags = 0;
    int _nextTextureUnit = 1;
    bool _shared = false;  // the state getOrCreateWithGLProgram hands out for its program
};

}  // namespace mg
