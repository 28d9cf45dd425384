#pragma once
#include <string>

#include "engine/base/Map.h"
#include "engine/renderer/GLProgram.h"
#include "engine/base/Ref.h"

namespace mg {

// Shader programs by key. The shared cache holds the engine's default
// programs under the SHADER_NAME_ keys; a cache made with new starts empty.
class GLProgramCache : public Ref {
public:
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;           // "ShaderPositionTextureColor"
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;    // "ShaderPositionTextureColor_noMVP"
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;      // "ShaderPositionTextureColorAlphaTest"
    static const char* const SHADER_NAME_POSITION_COLOR;                   // "ShaderPositionColor"
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;            // "ShaderPositionColor_noMVP"
    static const char* const SHADER_NAME_POSITION_TEXTURE;                 // "ShaderPositionTexture"
    static const char* const SHADER_NAME_POSITION_U_COLOR;                 // "ShaderPosition_uColor"
    static const char* const SHADER_NAME_POSITION_TEXTURE_A8_COLOR;        // "ShaderPositionTextureA8Color"

    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache() = default;

    // Adds the default programs that are missing.
    void loadDefaultGLPrograms();
    // Builds the default programs again in place (after a lost context).
    void reloadDefaultGLPrograms();
    // Null for a key the cache does not hold.
    GLProgram* getGLProgram(const std::string& key) const;
    // Retains the program under the key, replacing one there; null is ignored.
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    Map<std::string, GLProgram*> _programs;
};

}  // namespace mg
