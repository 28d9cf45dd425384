/*
 * Models a shader program without making GL calls. Compiling checks each source for a main
 * function and for well-formed attribute and uniform declarations. Linking turns those
 * declarations into attribute locations and uniform slots. Uniform values are kept per slot as
 * doubles and read back through getUniformValue. The calls must come in the order init, link, then
 * updateUniforms, which finds the built-in uniforms; the create functions run all three. After
 * that, setUniformsForBuiltins fills in the matrices from the renderer host.
 */
#include "engine/renderer/GLProgram.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Provided.h"
#include "engine/math/Mat4.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/RendererHost.h"

namespace mg {

const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
const char* const GLProgram::ATTRIBUTE_NAME_NORMAL = "a_normal";
const char* const GLProgram::UNIFORM_NAME_P_MATRIX = "MG_PMatrix";
const char* const GLProgram::UNIFORM_NAME_MV_MATRIX = "MG_MVMatrix";
const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "MG_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "MG_Texture0";
const char* const GLProgram::BUILTIN_UNIFORM_PREFIX = "MG_";

namespace {

// Program names count up from 1 with each init and are never handed out twice.
unsigned int g_nextProgramName = 0;

// Every shader source starts with these.
const char* const kBuiltinUniforms =
    "uniform mat4 MG_PMatrix;\n"
    "uniform mat4 MG_MVMatrix;\n"
    "uniform mat4 MG_MVPMatrix;\n"
    "uniform sampler2D MG_Texture0;\n";

// Uniform arrays longer than this do not compile.
constexpr int kMaxArraySize = 4096;

// One declared name; size stays 1 unless the name has an array suffix.
struct Declaration {
    std::string name;
    unsigned int type = 0;  // GL enum
    int size = 1;
};

unsigned int glTypeOf(const std::string& type) {
    // A type name not in this table, such as a struct name, gives 0, and the declaration is still
    // kept.
    static const std::unordered_map<std::string, unsigned int> types = {
        {"float", 0x1406}, {"vec2", 0x8B50},  {"vec3", 0x8B51},  {"vec4", 0x8B52},      {"int", 0x1404},
        {"ivec2", 0x8B53}, {"ivec3", 0x8B54}, {"ivec4", 0x8B55}, {"bool", 0x8B56},      {"bvec2", 0x8B57},
        {"bvec3", 0x8B58}, {"bvec4", 0x8B59}, {"mat2", 0x8B5A},  {"mat3", 0x8B5B},      {"mat4", 0x8B5C},
        {"sampler2D", 0x8B5E}, {"samplerCube", 0x8B60},
    };
    auto it = types.find(type);
    return it == types.end() ? 0 : it->second;
}

// The source's words, numbers and marks, without comments or blanks.
std::vector<std::string> tokensOf(const std::string& source) {
    std::vector<std::string> tokens;
    const size_t n = source.size();
    for (size_t i = 0; i < n;) {
        const char c = source[i];
        // A line comment runs to its newline, which the next pass skips as blank space.
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            i = source.find('\n', i);
            if (i == std::string::npos) i = n;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            // An unclosed block comment swallows the rest of the source.
            i = source.find("*/", i + 2);
            i = i == std::string::npos ? n : i + 2;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            // Letters, digits and underscores form one token, so MG_PMatrix stays whole while 1.5
            // becomes "1", "." and "5".
            size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(source[j])) || source[j] == '_')) ++j;
            tokens.push_back(source.substr(i, j - i));
            i = j;
        } else {
            // Every other character is a token of its own, so "<=" gives two tokens.
            tokens.emplace_back(1, c);
            ++i;
        }
    }
    return tokens;
}

bool isName(const std::string& token) {
    // A digit may not start a name, so "uniform 3 x;" fails; keywords still pass.
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// The declarations "<qualifier> [precision] type name[N], ...;" of a source,
// in order. False, with the error, when one is malformed.
bool declarationsOf(const std::string& source, const char* qualifier, std::vector<Declaration>& out,
                    std::string& error) {
    const std::vector<std::string> tokens = tokensOf(source);
    const size_t n = tokens.size();
    for (size_t i = 0; i < n; ++i) {
        if (tokens[i] != qualifier) continue;
        size_t j = i + 1;
        // One precision qualifier may come before the type.
        if (j < n && (tokens[j] == "lowp" || tokens[j] == "mediump" || tokens[j] == "highp")) ++j;
        const std::string type = j < n ? tokens[j++] : std::string();
        bool ok = isName(type);
        while (ok) {
            Declaration d;
            d.name = j < n ? tokens[j++] : std::string();
            d.type = glTypeOf(type);
            ok = isName(d.name);
            // "uniform vec4 u_c[8];" reads u_c with size 8. The size must be 1 to 4 digits between
            // brackets and lie in 1..4096, so "[0]", "[N]" and "[10000]" all fail, and stoi never
            // sees a number too long to fit.
            if (ok && j < n && tokens[j] == "[") {
                const std::string size = j + 1 < n ? tokens[j + 1] : std::string();
                ok = j + 2 < n && tokens[j + 2] == "]" && !size.empty() && size.size() <= 4 &&
                     std::all_of(size.begin(), size.end(), [](char c) { return c >= '0' && c <= '9'; });
                d.size = ok ? std::stoi(size) : 0;
                ok = ok && d.size >= 1 && d.size <= kMaxArraySize;
                j += 3;
            }
            if (!ok) break;
            out.push_back(d);
            // A comma declares another name of the same type: "uniform float a, b[2];" gives a
            // with size 1 and b with size 2.
            if (j < n && tokens[j] == ",") {
                ++j;
                continue;
            }
            // The list must end in ";", so a declaration with an initializer counts as malformed.
            ok = j < n && tokens[j] == ";";
            break;
        }
        if (!ok) {
            error = std::string("ERROR: malformed ") + qualifier + " declaration";
            return false;
        }
        // Resumes at the ";", which the loop's increment then steps past.
        i = j;
    }
    return true;
}

bool hasMain(const std::string& source) {
    const std::vector<std::string> tokens = tokensOf(source);
    // Any "main" followed by "(" counts, wherever it appears.
    for (size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i] == "main" && tokens[i + 1] == "(") return true;
    return false;
}

// Appends the declarations whose names are not in list yet.
void addNew(std::vector<Declaration>& list, const std::vector<Declaration>& more) {
    // The first declaration of a name wins; a later one with another type or size is dropped.
    for (const Declaration& d : more)
        if (std::none_of(list.begin(), list.end(), [&](const Declaration& e) { return e.name == d.name; }))
            list.push_back(d);
}

int fixedLocationOf(const std::string& name) {
    if (name == GLProgram::ATTRIBUTE_NAME_POSITION) return GLProgram::VERTEX_ATTRIB_POSITION;
    if (name == GLProgram::ATTRIBUTE_NAME_COLOR) return GLProgram::VERTEX_ATTRIB_COLOR;
    if (name == GLProgram::ATTRIBUTE_NAME_TEX_COORD) return GLProgram::VERTEX_ATTRIB_TEX_COORD;
    if (name == GLProgram::ATTRIBUTE_NAME_NORMAL) return GLProgram::VERTEX_ATTRIB_NORMAL;
    return -1;
}

// The highest location that bindAttribLocation accepts.
constexpr unsigned int kMaxAttribLocation = 31;

}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
    auto* program = new GLProgram();
    if (!program->initWithByteArrays(vShaderByteArray, fShaderByteArray)) {
        program->release();
        return nullptr;
    }
    // link's result goes unchecked: its only failure is an uncompiled shader, and a successful
    // init means both shaders compiled.
    program->link();
    program->updateUniforms();
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
    auto* program = new GLProgram();
    if (!program->initWithFilenames(vShaderFilename, fShaderFilename)) {
        program->release();
        return nullptr;
    }
    program->link();
    program->updateUniforms();
    program->autorelease();
    return program;
}

bool GLProgram::compile(Shader& shader, const char* source, std::string& log) {
    // The shader is reset first, so any failure leaves compiled false.
    shader = Shader();
    log.clear();
    if (!source || !*source) {
        log = "ERROR: the shader has no source";
        return false;
    }
    // The built-in uniforms go in front of every source, so both shaders declare them and link
    // gives them slots.
    shader.source = std::string(kBuiltinUniforms) + source;
    if (!hasMain(source)) {
        log = "ERROR: the shader has no main function";
        return false;
    }
    std::vector<Declaration> unused;
    // The parsed lists are thrown away; only the error text, written into log, is kept.
    if (!declarationsOf(shader.source, "attribute", unused, log) ||
        !declarationsOf(shader.source, "uniform", unused, log))
        return false;
    shader.compiled = true;
    return true;
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray) {
    // reset leaves _boundAttributes alone, so bindings made before init still apply at link.
    reset();
    // A new name is taken even when compiling fails.
    _program = ++g_nextProgramName;
    const bool vertexOk = compile(_vertexShader, vShaderByteArray, _vertexShaderLog);
    if (!vertexOk) log("GLProgram: the vertex shader did not compile: %s", _vertexShaderLog.c_str());
    // The fragment shader is compiled even after the vertex shader fails, so both logs are filled.
    const bool fragmentOk = compile(_fragmentShader, fShaderByteArray, _fragmentShaderLog);
    if (!fragmentOk) log("GLProgram: the fragment shader did not compile: %s", _fragmentShaderLog.c_str());
    return vertexOk && fragmentOk;
}

bool GLProgram::initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename) {
    FileUtils* files = FileUtils::getInstance();
    const std::string vertex = files->getStringFromFile(files->fullPathForFilename(vShaderFilename));
    const std::string fragment = files->getStringFromFile(files->fullPathForFilename(fShaderFilename));
    // A file that yields no text fails compile as a shader with no source.
    return initWithByteArrays(vertex.c_str(), fragment.c_str());
}

void GLProgram::bindAttribLocation(const std::string& attributeName, unsigned int index) {
    if (index > kMaxAttribLocation) {
        log("GLProgram: no attribute location %u", index);
        return;
    }
    // Binding the same name again replaces the old location; either way it takes effect only at
    // the next link.
    _boundAttributes[attributeName] = index;
}

bool GLProgram::link() {
    // The previous link's results are dropped even when this link fails.
    _uniforms.clear();
    _vertexAttribs.clear();
    _uniformValues.clear();
    _uniformSlots = 0;
    if (!_vertexShader.compiled || !_fragmentShader.compiled) {
        _programLog = "ERROR: a shader of the program did not compile";
        return false;
    }
    _programLog.clear();
    std::string error;
    std::vector<Declaration> declared, attributes, uniforms;
    // Errors are ignored here because compile already parsed the same sources without one.
    declarationsOf(_vertexShader.source, "attribute", declared, error);
    addNew(attributes, declared);
    declared.clear();
    declarationsOf(_vertexShader.source, "uniform", declared, error);
    // Vertex uniforms come before fragment ones, and addNew keeps one entry per name, so a uniform
    // used in both shaders shares one slot.
    declarationsOf(_fragmentShader.source, "uniform", declared, error);
    addNew(uniforms, declared);

    // Locations: bound ones, the fixed ones of the engine's names, then the lowest free.
    std::set<unsigned int> used;
    std::unordered_map<std::string, unsigned int> location;
    for (const Declaration& d : attributes) {
        auto bound = _boundAttributes.find(d.name);
        // A binding takes the place of an engine name's fixed location.
        int wanted = bound != _boundAttributes.end() ? static_cast<int>(bound->second) : fixedLocationOf(d.name);
        // When two attributes want the same location, the first declared gets it and the other
        // waits for the next loop: a_foo and a_bar both bound to 2 give a_foo 2 and a_bar the
        // lowest free location.
        if (wanted >= 0 && used.insert(static_cast<unsigned int>(wanted)).second)
            location[d.name] = static_cast<unsigned int>(wanted);
    }
    for (const Declaration& d : attributes) {
        if (location.count(d.name)) continue;
        // The lowest unused location, counting up from 0.
        unsigned int free = 0;
        while (used.count(free)) ++free;
        used.insert(free);
        location[d.name] = free;
    }
    for (const Declaration& d : attributes) {
        VertexAttrib& a = _vertexAttribs[d.name];
        a.index = location[d.name];
        a.size = d.size;
        a.type = d.type;
        a.name = d.name;
    }
    for (const Declaration& d : uniforms) {
        Uniform& u = _uniforms[d.name];
        // Slots count array elements, not components. Because the built-ins lead each source,
        // MG_PMatrix, MG_MVMatrix, MG_MVPMatrix and MG_Texture0 take slots 0 to 3, and a following
        // "uniform vec4 c[3];" takes slots 4 to 6.
        u.location = _uniformSlots;
        u.size = d.size;
        u.type = d.type;
        u.name = d.name;
        _uniformSlots += d.size;
    }
    return true;
}

// There is no GL state to bind, so this does nothing.
void GLProgram::use() {}

void GLProgram::updateUniforms() {
    const char* const names[UNIFORM_MAX] = {UNIFORM_NAME_P_MATRIX, UNIFORM_NAME_MV_MATRIX, UNIFORM_NAME_MVP_MATRIX,
                                            UNIFORM_NAME_SAMPLER0};
    // A name missing from _uniforms gives -1, which every setter ignores.
    for (int i = 0; i < UNIFORM_MAX; ++i) _builtInUniforms[i] = getUniformLocation(names[i]);
    use();
    // The sampler uniform is set to texture unit 0.
    setUniformLocationWith1i(_builtInUniforms[UNIFORM_SAMPLER0], 0);
}

namespace {

// The top of one of the host's matrix stacks; the identity without a host.
Mat4 hostMatrix(MATRIX_STACK_TYPE type) {
    const RendererHost* host = Provided<RendererHost>::get();
    // With no host provided, the matrix is the identity.
    return host ? host->getMatrix(type) : Mat4::IDENTITY;
}

}  // namespace

void GLProgram::setUniformsForBuiltins() {
    setUniformsForBuiltins(hostMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW));
}

void GLProgram::setUniformsForBuiltins(const Mat4& modelView) {
    const Mat4 projection = hostMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    // Projection times model-view, so the model-view matrix acts on a vertex first.
    const Mat4 modelViewProjection = projection * modelView;
    // Each built-in matrix uniform gets one matrix of 16 floats, stored as doubles.
    setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_P_MATRIX], projection.m, 1);
    setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MV_MATRIX], modelView.m, 1);
    setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MVP_MATRIX], modelViewProjection.m, 1);
}

void GLProgram::reset() {
    _vertexShader = Shader();
    _fragmentShader = Shader();
    _vertexShaderLog.clear();
    _fragmentShaderLog.clear();
    _programLog.clear();
    _program = 0;
    _uniforms.clear();
    _vertexAttribs.clear();
    _uniformValues.clear();
    _uniformSlots = 0;
    // -1 marks each built-in as not found until updateUniforms looks it up again.
    std::fill(std::begin(_builtInUniforms), std::end(_builtInUniforms), -1);
}

int GLProgram::getAttribLocation(const std::string& attributeName) const {
    auto it = _vertexAttribs.find(attributeName);
    return it == _vertexAttribs.end() ? -1 : static_cast<int>(it->second.index);
}

int GLProgram::getUniformLocation(const std::string& uniformName) const {
    auto it = _uniforms.find(uniformName);
    return it == _uniforms.end() ? -1 : it->second.location;
}

Uniform* GLProgram::getUniform(const std::string& name) {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

VertexAttrib* GLProgram::getVertexAttrib(const std::string& name) {
    auto it = _vertexAttribs.find(name);
    return it == _vertexAttribs.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- uniform values

template <class T>
void GLProgram::setUniform(int location, const T* values, size_t count) {
    // The location must be a slot from the last link. The count is taken as given; nothing
    // compares it with the uniform's type or size.
    if (location < 0 || location >= _uniformSlots || !values) return;
    // The values replace whatever was stored at that slot and are widened to double; values for an
    // array set at its first slot stay under that one key.
    _uniformValues[location].assign(values, values + count);
}

template <class T>
void GLProgram::setUniform(int location, std::initializer_list<T> values) {
    setUniform(location, values.begin(), values.size());
}

const std::vector<double>* GLProgram::getUniformValue(int location) const {
    auto it = _uniformValues.find(location);
    // Null when nothing has been set at the slot since the last link or reset.
    return it == _uniformValues.end() ? nullptr : &it->second;
}

void GLProgram::setUniformLocationWith1i(int location, int i1) { setUniform(location, {i1}); }
void GLProgram::setUniformLocationWith2i(int location, int i1, int i2) { setUniform(location, {i1, i2}); }
void GLProgram::setUniformLocationWith3i(int location, int i1, int i2, int i3) {
    setUniform(location, {i1, i2, i3});
}
void GLProgram::setUniformLocationWith4i(int location, int i1, int i2, int i3, int i4) {
    setUniform(location, {i1, i2, i3, i4});
}

void GLProgram::setUniformLocationWith2iv(int location, const int* ints, unsigned int numberOfArrays) {
    // The count is widened to size_t before multiplying; numberOfArrays 3 gives 6 ints.
    setUniform(location, ints, size_t{numberOfArrays} * 2);
}

void GLProgram::setUniformLocationWith3iv(int location, const int* ints, unsigned int numberOfArrays) {
    setUniform(location, ints, size_t{numberOfArrays} * 3);
}

void GLProgram::setUniformLocationWith4iv(int location, const int* ints, unsigned int numberOfArrays) {
    setUniform(location, ints, size_t{numberOfArrays} * 4);
}

void GLProgram::setUniformLocationWith1f(int location, float f1) { setUniform(location, {f1}); }
void GLProgram::setUniformLocationWith2f(int location, float f1, float f2) { setUniform(location, {f1, f2}); }
void GLProgram::setUniformLocationWith3f(int location, float f1, float f2, float f3) {
    setUniform(location, {f1, f2, f3});
}
void GLProgram::setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4) {
    setUniform(location, {f1, f2, f3, f4});
}

void GLProgram::setUniformLocationWith1fv(int location, const float* floats, unsigned int numberOfArrays) {
    // One float for each array element.
    setUniform(location, floats, size_t{numberOfArrays});
}

void GLProgram::setUniformLocationWith2fv(int location, const float* floats, unsigned int numberOfArrays) {
    setUniform(location, floats, size_t{numberOfArrays} * 2);
}

void GLProgram::setUniformLocationWith3fv(int location, const float* floats, unsigned int numberOfArrays) {
    setUniform(location, floats, size_t{numberOfArrays} * 3);
}

void GLProgram::setUniformLocationWith4fv(int location, const float* floats, unsigned int numberOfArrays) {
    setUniform(location, floats, size_t{numberOfArrays} * 4);
}

void GLProgram::setUniformLocationWithMatrix2fv(int location, const float* matrixArray, unsigned int numberOfMatrices) {
    setUniform(location, matrixArray, size_t{numberOfMatrices} * 4);
}

void GLProgram::setUniformLocationWithMatrix3fv(int location, const float* matrixArray, unsigned int numberOfMatrices) {
    // Nine floats for each 3 x 3 matrix.
    setUniform(location, matrixArray, size_t{numberOfMatrices} * 9);
}

void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrixArray, unsigned int numberOfMatrices) {
    // Sixteen floats for each 4 x 4 matrix.
    setUniform(location, matrixArray, size_t{numberOfMatrices} * 16);
}

}  // namespace mg
