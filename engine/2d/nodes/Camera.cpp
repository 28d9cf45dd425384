/*
 * Builds camera nodes and the maths that maps between world and window. One of the init methods
 * sets the projection matrix. The view matrix is recomputed on each call from the node's world
 * transform. Projection, unprojection, depth and frustum tests all use the product of the two. A
 * weak pointer shared across the file records the camera being visited, so it reads as null once
 * that camera is destroyed.
 */
#include "engine/2d/nodes/Camera.h"

#include "engine/2d/nodes/Scene.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/WeakPtr.h"
#include "engine/math/AABB.h"
#include "engine/math/Vec4.h"
#include "engine/runtime/Director.h"

namespace mg {
namespace {

WeakPtr<Camera> g_visitingCamera;

// Row r of a matrix as a plane (a, b, c, d).
Vec4 rowOf(const Mat4& m, int r) { return Vec4(m.m[r], m.m[4 + r], m.m[8 + r], m.m[12 + r]); }

}  // namespace

Camera* Camera::create() {
    return initAutoreleased(new Camera(), [](Camera* camera) { return camera->initDefault(); });
}

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane) {
    return initAutoreleased(new Camera(), [&](Camera* camera) {
        return camera->initPerspective(fieldOfView, aspectRatio, nearPlane, farPlane);
    });
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
    return initAutoreleased(new Camera(), [&](Camera* camera) {
        return camera->initOrthographic(zoomX, zoomY, nearPlane, farPlane);
    });
}

Camera* Camera::getDefaultCamera() {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

const Camera* Camera::getVisitingCamera() { return g_visitingCamera.get(); }

void Camera::setVisitingCamera(Camera* camera) { g_visitingCamera = camera; }

bool Camera::initDefault() {
    Director* director = Director::getInstance();
    const Size size = director->getWinSize();
    if (director->getProjection() == Director::Projection::_2D) return initOrthographic(size.width, size.height, -1024, 1024);
    const float zeye = director->getZEye();
    // A zero window height falls back to an aspect of 1 rather than dividing by zero. For a 960 by
    // 640 window the aspect is 1.5, and the far plane reaches 320 past the eye distance.
    initPerspective(60, size.height > 0 ? size.width / size.height : 1.0f, 10, zeye + size.height / 2.0f);
    setPosition3D(Vec3(size.width / 2, size.height / 2, zeye));
    lookAt(Vec3(size.width / 2, size.height / 2, 0));
    return true;
}

bool Camera::initPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane) {
    _type = Type::PERSPECTIVE;
    Mat4::createPerspective(fieldOfView, aspectRatio, nearPlane, farPlane, &_projection);
    return true;
}

bool Camera::initOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane) {
    _type = Type::ORTHOGRAPHIC;
    Mat4::createOrthographicOffCenter(0, zoomX, 0, zoomY, nearPlane, farPlane, &_projection);
    return true;
}

void Camera::lookAt(const Vec3& target, const Vec3& up) {
    Quaternion turn;
    // When createFacing reports failure, the camera keeps its current rotation.
    if (Quaternion::createFacing(target - getPosition3D(), up, &turn)) setRotationQuat(turn);
}

Mat4 Camera::getViewMatrix() const { return getNodeToWorldTransform().getInversed(); }

Mat4 Camera::getViewProjectionMatrix() const { return _projection * getViewMatrix(); }

Vec2 Camera::project(const Vec3& src) const {
    const Size viewport = Director::getInstance()->getWinSize();
    Vec4 clip;
    getViewProjectionMatrix().transformVector(Vec4(src.x, src.y, src.z, 1.0f), &clip);
    // A clip w of 0 cannot be divided through, so Vec2::ZERO is the result then.
    MG_ASSERT_RETURN(clip.w != 0.0f, "clipPos.w can't be 0.0f!", Vec2::ZERO);
    const float ndcX = clip.x / clip.w;
    const float ndcY = clip.y / clip.w;
    // NDC x from -1 to 1 spans 0 to the width, and y is flipped so that it grows downward. In a
    // 960 by 640 window, NDC (0, 0) becomes (480, 320) and NDC y of 1 becomes 0.
    return Vec2((ndcX + 1.0f) * 0.5f * viewport.width, (1.0f - (ndcY + 1.0f) * 0.5f) * viewport.height);
}

Vec3 Camera::unproject(const Vec3& src) const {
    Vec3 dst;
    unproject(Director::getInstance()->getWinSize(), &src, &dst);
    return dst;
}

void Camera::unproject(const Size& viewport, const Vec3* src, Vec3* dst) const {
    if (!src || !dst) return;
    // Zero viewport sides become 1 so the divisions below stay finite.
    const float width = viewport.width != 0.0f ? viewport.width : 1.0f;
    const float height = viewport.height != 0.0f ? viewport.height : 1.0f;
    // This maps window coordinates back to NDC, flipping y and moving depth from 0..1 to -1..1. In
    // a 960 by 640 viewport, (480, 320, 0) becomes (0, 0, -1).
    Vec4 screen(src->x / width * 2.0f - 1.0f, (height - src->y) / height * 2.0f - 1.0f, src->z * 2.0f - 1.0f, 1.0f);
    getViewProjectionMatrix().getInversed().transformVector(screen, &screen);
    // With w at 0 the undivided coordinates are returned as they are.
    if (screen.w != 0.0f) {
        screen.x /= screen.w;
        screen.y /= screen.w;
        screen.z /= screen.w;
    }
    dst->set(screen.x, screen.y, screen.z);
}

float Camera::getDepthInView(const Mat4& transform) const {
    const Mat4 view = getViewMatrix();
    // The third row of the view matrix dotted with the translation gives the view-space z. It is
    // negated so that points along the view's negative z axis come out positive.
    return -(view.m[2] * transform.m[12] + view.m[6] * transform.m[13] + view.m[10] * transform.m[14] + view.m[14]);
}

bool Camera::isVisibleInFrustum(const AABB* aabb) const {
    if (!aabb || aabb->isEmpty()) return false;
    const Mat4 m = getViewProjectionMatrix();
    // Adding and subtracting the x, y and z rows to and from the w row gives the six clip planes,
    // in pairs left and right, bottom and top, near and far.
    const Vec4 w = rowOf(m, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 row = rowOf(m, axis);
        for (const Vec4& plane : {w + row, w - row}) {
            // The corner of the box farthest along the plane's normal.
            const Vec3 corner(plane.x >= 0 ? aabb->_max.x : aabb->_min.x, plane.y >= 0 ? aabb->_max.y : aabb->_min.y,
                              plane.z >= 0 ? aabb->_max.z : aabb->_min.z);
            // If even the farthest corner is behind a plane, the whole box is outside. A box that
            // crosses planes without lying wholly behind any one of them still counts as visible.
            if (plane.x * corner.x + plane.y * corner.y + plane.z * corner.z + plane.w < 0) return false;
        }
    }
    return true;
}

}  // namespace mg
