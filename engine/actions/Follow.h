#pragma once
#include "engine/2d/nodes/Action.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace mg {

// Keeps the followed node in the middle of the screen by moving the target
// (usually a layer) the other way; with a boundary, the target stays inside
// it. Done once the followed node stops running.
class Follow : public Action {
public:
    static Follow* create(Node* followedNode, const Rect& rect = Rect::ZERO);

    bool isBoundarySet() const { return _boundarySet; }
    void setBoundarySet(bool value) { _boundarySet = value; }
    Node* getFollowedNode() const { return _followedNode; }

    Follow* clone() const override;
    Follow* reverse() const override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;

    Follow() = default;
    ~Follow() override;
    bool initWithTarget(Node* followedNode, const Rect& rect = Rect::ZERO);

protected:
    Node* _followedNode = nullptr;  // retained
    bool _boundarySet = false;
    bool _boundaryFullyCovered = false;
    Vec2 _halfScreenSize;
    Vec2 _fullScreenSize;
    float _leftBoundary = 0.0f;
    float _rightBoundary = 0.0f;
    float _topBoundary = 0.0f;
    float _bottomBoundary = 0.0f;
    Rect _worldRect;
};

}  // namespace mg
