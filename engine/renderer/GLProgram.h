#pragma once
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/renderer/Uniform.h"
#include "engine/renderer/VertexAttrib.h"

namespace mg {
class Mat4;

// A shader program: a vertex and a fragment shader, linked. Without a GL
// context the program is checked and linked here: a shader compiles when its
// source has a main function; the attributes and uniforms are those the
// sources declare ("attribute" and "uniform" lines). Every source is given
// the declarations of the built-in uniforms first. Uniform values are kept
// per location, as GL would keep them.
class GLProgram : public Ref {
public:
    // Fixed attribute locations of the engine's vertex formats.
    enum {
        VERTEX_ATTRIB_POSITION,
        VERTEX_ATTRIB_COLOR,
        VERTEX_ATTRIB_TEX_COORD,
        VERTEX_ATTRIB_NORMAL,
        VERTEX_ATTRIB_MAX,
    };
    // Built-in uniforms, set by setUniformsForBuiltins and updateUniforms.
    enum {
        UNIFORM_P_MATRIX,
        UNIFORM_MV_MATRIX,
        UNIFORM_MVP_MATRIX,
        UNIFORM_SAMPLER0,
        UNIFORM_MAX,
    };
    static const char* const ATTRIBUTE_NAME_POSITION;   // "a_position"
    static const char* const ATTRIBUTE_NAME_COLOR;      // "a_color"
    static const char* const ATTRIBUTE_NAME_TEX_COORD;  // "a_texCoord"
    static const char* const ATTRIBUTE_NAME_NORMAL;     // "a_normal"
    static const char* const UNIFORM_NAME_P_MATRIX;     // "MG_PMatrix"
    static const char* const UNIFORM_NAME_MV_MATRIX;    // "MG_MVMatrix"
    static const char* const UNIFORM_NAME_MVP_MATRIX;   // "MG_MVPMatrix"
    static const char* const UNIFORM_NAME_SAMPLER0;     // "MG_Texture0"
    // Built-in uniform names start with this.
    static const char* const BUILTIN_UNIFORM_PREFIX;    // "MG_"

    // A compiled, linked program with its built-in uniforms found; null when
    // a shader does not compile.
    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    static GLProgram* createWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);

    GLProgram() = default;
    ~GLProgram() override = default;

    // Compiles both shaders (null reads as an empty source); false when one
    // does not compile, with its log.
    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    bool initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);
    // Takes effect at the next link. Locations are 0 to 31.
    void bindAttribLocation(const std::string& attributeName, unsigned int index);
    // -1 for a name the linked program does not have.
    int getAttribLocation(const std::string& attributeName) const;
    int getUniformLocation(const std::string& uniformName) const;
    // Links the compiled shaders: attributes get their bound location, the
    // fixed one of their name, or the lowest free one; uniforms get locations
    // in order of declaration. False when a shader did not compile.
    bool link();
    void use();
    // Finds the built-in uniforms and gives the sampler texture unit 0.
    void updateUniforms();
    // The projection, model-view and their product, for the director's
    // current model-view matrix or the one given.
    void setUniformsForBuiltins();
    void setUniformsForBuiltins(const Mat4& modelView);
    // Back to an empty program: no shaders, no name, no uniforms.
    void reset();

    const std::string& getVertexShaderLog() const { return _vertexShaderLog; }
    const std::string& getFragmentShaderLog() const { return _fragmentShaderLog; }
    const std::string& getProgramLog() const { return _programLog; }
    // The program's name, 0 while it has no shaders.
    unsigned int getProgram() const { return _program; }
    // Null for a name the linked program does not have.
    Uniform* getUniform(const std::string& name);
    VertexAttrib* getVertexAttrib(const std::string& name);
    const std::unordered_map<std::string, Uniform>& getUniforms() const { return _uniforms; }
    const std::unordered_map<std::string, VertexAttrib>& getVertexAttribs() const { return _vertexAttribs; }

    // Uniform values by location. A location the program does not have is
    // ignored, as GL ignores it; counts are of values (vectors, matrices).
    void setUniformLocationWith1i(int location, int i1);
    void setUniformLocationWith2i(int location, int i1, int i2);
    void setUniformLocationWith3i(int location, int i1, int i2, int i3);
    void setUniformLocationWith4i(int location, int i1, int i2, int i3, int i4);
    void setUniformLocationWith2iv(int location, const int* ints, unsigned int numberOfArrays);
    void setUniformLocationWith3iv(int location, const int* ints, unsigned int numberOfArrays);
    void setUniformLocationWith4iv(int location, const int* ints, unsigned int numberOfArrays);
    void setUniformLocationWith1f(int location, float f1);
    void setUniformLocationWith2f(int location, float f1, float f2);
    void setUniformLocationWith3f(int location, float f1, float f2, float f3);
    void setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4);
    void setUniformLocationWith1fv(int location, const float* floats, unsigned int numberOfArrays);
    void setUniformLocationWith2fv(int location, const float* floats, unsigned int numberOfArrays);
    void setUniformLocationWith3fv(int location, const float* floats, unsigned int numberOfArrays);
    void setUniformLocationWith4fv(int location, const float* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix2fv(int location, const float* matrixArray, unsigned int numberOfMatrices);
    void setUniformLocationWithMatrix3fv(int location, const float* matrixArray, unsigned int numberOfMatrices);
    void setUniformLocationWithMatrix4fv(int location, const float* matrixArray, unsigned int numberOfMatrices);
    // The values last set at the location, or null.
    const std::vector<double>* getUniformValue(int location) const;

private:
    struct Shader {
        std::string source;
        bool compiled = false;
    };

    bool compile(Shader& shader, const char* source, std::string& log);
    template <class T>
    void setUniform(int location, const T* values, size_t count);
    template <class T>
    void setUniform(int location, std::initializer_list<T> values);

    Shader _vertexShader;
    Shader _fragmentShader;
    std::string _vertexShaderLog;
    std::string _fragmentShaderLog;
    std::string _programLog;
    unsigned int _program = 0;
    std::unordered_map<std::string, unsigned int> _boundAttributes;
    std::unordered_map<std::string, Uniform> _uniforms;
    std::unordered_map<std::string, VertexAttrib> _vertexAttribs;
    int _uniformSlots = 0;  // locations 0 to _uniformSlots - 1
    std::unordered_map<int, std::vector<double>> _uniformValues;
    int _builtInUniforms[UNIFORM_MAX] = {-1, -1, -1, -1};
};

}  // namespace mg
