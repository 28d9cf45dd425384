#pragma once
#include "engine/2d/Node.h"

namespace mg {
class Camera;
class PhysicsWorld;

// The root node of a scene that the director runs. It holds a default camera
// as its first child and positions from its corner.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    // A scene with a physics world.
    static Scene* createWithPhysics();

    std::string getDescription() const override;
    Camera* getDefaultCamera() const { return _defaultCamera; }
    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }
    // The director's frame: the world steps when auto-step is on.
    void stepPhysics(float delta);
    // Visits the scene's tree.
    virtual void render(Renderer* renderer);

protected:
    Scene();
    ~Scene() override;
    bool init() override;
    bool initWithPhysics();
    bool initWithSize(const Size& size);

    Camera* _defaultCamera = nullptr;
    PhysicsWorld* _physicsWorld = nullptr;  // owned
};

}  // namespace mg
