#pragma once
#include "engine/base/Ref.h"

namespace mg {
class GLProgram;

// A shader program together with the values it is used with.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program) { return create(program); }
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _glProgram; }
    void setGLProgram(GLProgram* program);

protected:
    GLProgramState() = default;

    GLProgram* _glProgram = nullptr;
};

}  // namespace mg
