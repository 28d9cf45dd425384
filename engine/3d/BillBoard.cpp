/*
 * Creates billboards through one helper that sets the mode before the chosen init, and turns them
 * to the camera on each visit. faceCamera works out a world rotation: the camera's own in plane
 * mode, or one facing away from the camera in point mode. It then removes the parent's rotation,
 * so the result holds under rotated parents. When a step cannot give a rotation, the previous
 * rotation stays.
 */
#include "engine/3d/BillBoard.h"

#include "engine/2d/nodes/Camera.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/renderer/Texture2D.h"

namespace mg {
namespace {

template <class Init>
BillBoard* make(BillBoard* billboard, BillBoard::Mode mode, Init init) {
    return initAutoreleased(billboard, [&](BillBoard* b) {
        b->setMode(mode);
        return init(b);
    });
}

}  // namespace

BillBoard* BillBoard::create(Mode mode) {
    return make(new BillBoard(), mode, [](BillBoard* b) { return b->init(); });
}

BillBoard* BillBoard::create(const std::string& filename, Mode mode) {
    return make(new BillBoard(), mode, [&](BillBoard* b) { return b->initWithFile(filename, nullptr); });
}

BillBoard* BillBoard::create(const std::string& filename, const Rect& rect, Mode mode) {
    return make(new BillBoard(), mode, [&](BillBoard* b) { return b->initWithFile(filename, &rect); });
}

BillBoard* BillBoard::createWithTexture(Texture2D* texture, Mode mode) {
    // Checked here because the lambda reads the texture's size.
    if (!texture) return nullptr;
    return make(new BillBoard(), mode, [&](BillBoard* b) {
        return b->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
    });
}

void BillBoard::setMode(Mode mode) {
    // Only the two named modes are stored; any other value keeps the current mode.
    if (mode == Mode::VIEW_POINT_ORIENTED || mode == Mode::VIEW_PLANE_ORIENTED) _mode = mode;
}

void BillBoard::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A hidden billboard skips the turn but is still visited as a sprite.
    if (isVisible()) faceCamera(parentTransform);
    Sprite::visit(renderer, parentTransform, parentFlags);
}

void BillBoard::faceCamera(const Mat4& parentTransform) {
    const Camera* camera = Camera::getVisitingCamera();
    if (!camera) camera = Camera::getDefaultCamera();
    if (!camera) return;
    const Mat4 eye = camera->getNodeToWorldTransform();
    Quaternion turn;  // in the world
    if (_mode == Mode::VIEW_PLANE_ORIENTED) {
        if (!eye.getRotation(&turn)) return;
    } else {
        Vec3 here, from;
        parentTransform.transformPoint(getPosition3D(), &here);
        eye.getTranslation(&from);
        // Its -z away from the camera, its +z to it; up as the camera's.
        const Vec3 away = here - from;
        // A near-zero distance gives no direction; the camera's local y column, m[4] to m[6], is
        // the up hint.
        if (away.lengthSquared() < 1e-12f || !Quaternion::createFacing(away, Vec3(eye.m[4], eye.m[5], eye.m[6]), &turn))
            return;
    }
    Quaternion parentTurn;
    if (!parentTransform.getRotation(&parentTurn)) return;
    // Example: under a parent turned 90 degrees about y, a world turn of 90 degrees about y leaves
    // the node unrotated.
    setRotationQuat(parentTurn.getInversed() * turn);
}

}  // namespace mg
