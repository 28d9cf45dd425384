#include "engine/renderer/GLProgramState.h"

#include "engine/base/Macros.h"
#include "engine/renderer/GLProgram.h"

namespace mg {

GLProgramState* GLProgramState::create(GLProgram* program) {
    MG_ASSERT_RETURN(program != nullptr, "program must be non-nil", nullptr);
    auto* state = new GLProgramState();
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

GLProgramState::~GLProgramState() { MG_SAFE_RELEASE(_glProgram); }

void GLProgramState::setGLProgram(GLProgram* program) {
    MG_SAFE_RETAIN(program);
    MG_SAFE_RELEASE(_glProgram);
    _glProgram = program;
}

}  // namespace mg
