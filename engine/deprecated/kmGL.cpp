/*
 * Maps the old matrix-stack calls onto the director's model-view stack, so each call acts on that
 * one stack only.
 */
#include "engine/deprecated/kmGL.h"

#include "engine/runtime/Director.h"

namespace mg {

namespace {
constexpr auto kModelView = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
}

void kmGLPushMatrix() { Director::getInstance()->pushMatrix(kModelView); }

void kmGLPopMatrix() { Director::getInstance()->popMatrix(kModelView); }

void kmGLTranslatef(float x, float y, float z) {
    Mat4 translation;
    // The translation is multiplied onto the current top of the stack rather than replacing it.
    Mat4::createTranslation(x, y, z, &translation);
    Director::getInstance()->multiplyMatrix(kModelView, translation);
}

void kmGLLoadMatrix(const Mat4& matrix) { Director::getInstance()->loadMatrix(kModelView, matrix); }

}  // namespace mg
