/*
 * Checks that a perspective camera's unproject undoes the view-projection: a world point is
 * projected by hand into window coordinates and unprojected back to within 1e-3.
 */
#include <gtest/gtest.h>

#include "engine/2d/nodes/Camera.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/runtime/Director.h"

namespace {

TEST(Camera, UnprojectsWhatItProjects) {
    mg::AutoreleasePool pool;
    const mg::Size viewport(480, 320);
    auto* camera = mg::Camera::createPerspective(60, 1.5f, 1, 100);
    camera->setPosition3D(mg::Vec3(3, -2, 10));
    camera->lookAt(mg::Vec3(0, 1, 0));
    const mg::Vec3 world(1, 2, -3);
    // The point in window coordinates, with its depth from 0 (near) to 1 (far).
    mg::Vec4 clip;
    // Clip coordinates, divided by w, are mapped from -1 to 1 onto the viewport, with y flipped so
    // that it counts from the top and z taken to 0 to 1.
    camera->getViewProjectionMatrix().transformVector(mg::Vec4(world.x, world.y, world.z, 1), &clip);
    const mg::Vec3 window((clip.x / clip.w + 1) * 0.5f * viewport.width,
                          (1 - (clip.y / clip.w + 1) * 0.5f) * viewport.height, (clip.z / clip.w + 1) * 0.5f);
    mg::Vec3 back;
    camera->unproject(viewport, &window, &back);
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);
    // A zero viewport with no output is given nothing to write and must return.
    camera->unproject(mg::Size(0, 0), &window, nullptr);  // nothing to fill
}

}  // namespace
