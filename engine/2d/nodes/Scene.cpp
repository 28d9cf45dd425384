/*
 * Builds scenes whose first child is a default camera, with zero or given content size, and
 * optionally with a physics world from the NodePhysics provider; the scene steps that world and
 * deletes it through the same provider. render makes the default camera the visiting camera only
 * while the scene's tree is visited.
 */
#include "engine/2d/nodes/Scene.h"

#include <cstdio>

#include "engine/2d/nodes/Camera.h"
#include "engine/2d/nodes/NodePhysics.h"
#include "engine/base/Provided.h"

namespace mg {

Scene::Scene() {
    // A scene positions from its corner, whatever its anchor point.
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    auto* camera = Camera::create();
    // Held only weakly: the child list is what keeps the camera alive.
    _defaultCamera = camera;
    // Added in the constructor, so the camera comes before any other child.
    addChild(camera);
}

Camera* Scene::getDefaultCamera() const { return _defaultCamera.get(); }

Scene* Scene::create() {
    auto* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

Scene::~Scene() {
    if (_physicsWorld) Provided<NodePhysics>::get()->deleteWorld(_physicsWorld);
}

Scene* Scene::createWithPhysics() {
    auto* scene = new Scene();
    if (scene->initWithPhysics()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::initWithPhysics() {
    NodePhysics* physics = Provided<NodePhysics>::get();
    // Without a provider, or when init fails, no world is made and createWithPhysics returns null.
    if (!physics || !init()) return false;
    _physicsWorld = physics->createWorld(*this);
    return true;
}

void Scene::stepPhysics(float delta) {
    if (_physicsWorld) Provided<NodePhysics>::get()->updateWorld(_physicsWorld, delta);
}

Scene* Scene::createWithSize(const Size& size) {
    auto* scene = new Scene();
    if (scene->initWithSize(size)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool Scene::init() { return initWithSize(Size::ZERO); }

bool Scene::initWithSize(const Size& size) {
    setContentSize(size);
    return true;
}

std::string Scene::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<Scene | tag = %d>", _tag);
    return text;
}

void Scene::render(Renderer* renderer) {
    Camera::setVisitingCamera(getDefaultCamera());
    visit(renderer, Mat4::IDENTITY, 0);
    // Reset afterwards so no camera stays marked as visiting outside this render.
    Camera::setVisitingCamera(nullptr);
}

}  // namespace mg
