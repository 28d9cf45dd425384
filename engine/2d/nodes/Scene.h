#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class Camera;
class PhysicsWorld;

// The root node of a scene that the director runs. It holds a default camera
// as its first child and positions from its corner.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    // A scene with a physics world; null when physics is not linked in.
    static Scene* createWithPhysics();

    std::string getDescription() const override;
    // The camera made with the scene; null once it is destroyed.
    Camera* getDefaultCamera() const;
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

    WeakPtr<Camera> _defaultCamera;
    PhysicsWorld* _physicsWorld = nullptr;  // owned
};

}  // namespace mg
