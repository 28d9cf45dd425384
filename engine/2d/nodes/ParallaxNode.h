#pragma once
#include <vector>

#include "engine/2d/nodes/Node.h"

namespace mg {

// A node whose children move at their own ratio of its movement: a child at
// ratio r and offset o sits where the node's absolute position p times r,
// plus o, lies (its position in the node: p * r + o - p). The positions
// follow the node's whenever it moves and on every visit.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    // Adds the child with its ratio and offset; a null child or one that has
    // a parent is refused.
    void addChild(Node* child, int z, const Vec2& ratio, const Vec2& offset);
    // Children come only with a ratio and an offset: this form is refused.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void addChild(Node* child, int zOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    using Node::setPosition;
    void setPosition(float x, float y) override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ParallaxNode() = default;
    // The children's positions from the node's absolute position.
    void placeChildren();

    struct Placement {
        Node* child;  // one of the children
        Vec2 ratio;
        Vec2 offset;
    };
    std::vector<Placement> _placements;
};

}  // namespace mg
