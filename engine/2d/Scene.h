#pragma once
#include "engine/2d/Node.h"

namespace mg {
class Camera;

// The root node of a scene that the director runs. It holds a default camera
// as its first child and positions from its corner.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);

    std::string getDescription() const override;
    Camera* getDefaultCamera() const { return _defaultCamera; }
    // Visits the scene's tree.
    virtual void render(Renderer* renderer);

protected:
    Scene();
    bool init() override;
    bool initWithSize(const Size& size);

    Camera* _defaultCamera = nullptr;
};

}  // namespace mg
