// Actions that scripts cannot build alone yet: sequences and spawns, sprite
// animation, grid effects, progress, tweens and splines, stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/grids/Grid3D.h"
#include "engine/2d/grids/NodeGrid.h"
#include "engine/2d/grids/TiledGrid3D.h"
#include "engine/2d/nodes/Animation.h"
#include "engine/2d/nodes/ProgressTimer.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/actions/ActionTween.h"
#include "engine/actions/ActionTweenDelegate.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/CatmullRomTo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TurnOffTiles.h"
#include "engine/actions/Waves3D.h"
#include "engine/base/PointArray.h"

namespace {

// Starts the action on the target and runs it through the times given.
void runAt(mg::Action* action, mg::Node* target, std::initializer_list<float> times) {
    // update takes the fraction of the duration, from 0 to 1, and startWithTarget restarts the
    // action from the target's current state, so a second runAt starts over.
    action->startWithTarget(target);
    for (float t : times) action->update(t);
}

// Takes the tween's value and key and keeps them as one string for the test to read.
class TweenNode : public mg::Node, public mg::ActionTweenDelegate {
public:
    static TweenNode* create() {
        auto* node = new TweenNode();
        node->autorelease();
        return node;
    }
    void updateTweenAction(float value, const std::string& key) override { last = key + "=" + std::to_string(value); }
    std::string last;
};

TEST(Actions, SequenceRunsInTurnAndSpawnTogether) {
    mg::Node* node = mg::Node::create();
    auto* sequence = mg::Sequence::createWithTwoActions(mg::MoveBy::create(1, mg::Vec2(10, 0)),
                                                        mg::MoveBy::create(3, mg::Vec2(0, 30)));
    runAt(sequence, node, {0.125f});
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    // 0.5 of the 4 s sequence is 2 s: the 1 s move is done, taking x from 5 to 15, and the 3 s
    // move is 1 s in, y at 10.
    runAt(sequence, node, {0.5f});  // from x 5: the first is run through, the second is a third done
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10);
    // A spawn lasts as long as its longest action, 2 s; at 0.25 it is 0.5 s in, so the rotation is
    // 90 × 0.25 = 22.5 and the move 8 × 0.5 = 4.
    auto* spawn = mg::Spawn::createWithTwoActions(mg::RotateBy::create(2, 90), mg::MoveBy::create(1, mg::Vec2(8, 0)));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    mg::Node* other = mg::Node::create();
    runAt(spawn, other, {0.25f});
    EXPECT_FLOAT_EQ(other->getRotation(), 22.5f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 4);
    EXPECT_NE(dynamic_cast<mg::Sequence*>(sequence->reverse()), nullptr);
}

TEST(Actions, AnimateShowsFramesByTheirDelays) {
    mg::Vector<mg::SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) frames.pushBack(mg::SpriteFrame::create("f" + std::to_string(i), mg::Rect()));
    // Three frames at 0.1 s each make a 0.3 s loop; two loops give the Animate 0.6 s.
    mg::Animation* animation = mg::Animation::createWithSpriteFrames(frames, 0.1f, 2);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);
    mg::Sprite* sprite = mg::Sprite::create();
    auto* animate = mg::Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    // 0.2 of 0.6 s is 0.12 s, inside the second frame's 0.1 to 0.2 s slot; the 0.0 step shows the
    // first frame before it.
    runAt(animate, sprite, {0.0f, 0.2f});
    EXPECT_EQ(sprite->getSpriteFrame(), frames.at(1));
    // 0.9 of 0.6 s is 0.54 s, 0.24 s into the second loop, in the last frame's slot.
    runAt(animate, sprite, {0.0f, 0.9f});  // second loop, last frame
    EXPECT_EQ(sprite->getSpriteFrame(), frames.at(2));
}

TEST(Actions, GridEffectsChangeTheGridOfAGridNode) {
    mg::NodeGrid* node = mg::NodeGrid::create();
    node->setContentSize(mg::Size(100, 100));
    // One wave of amplitude 10 over a 4 by 4 grid; at 0.25 s of 1 s the phase is a quarter turn,
    // and the corner vertex at 0,0 gets the full amplitude.
    auto* waves = mg::Waves3D::create(1, mg::Size(4, 4), 1, 10);
    runAt(waves, node, {0.25f});
    auto* grid = dynamic_cast<mg::Grid3D*>(node->getGrid());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isActive());
    EXPECT_NEAR(grid->getVertex(mg::Vec2(0, 0)).z, 10, 1e-4);  // sin(pi/2) * amplitude
    // Four cells over the 100 wide node put the far corner's original x at 100.
    EXPECT_EQ(grid->getOriginalVertex(mg::Vec2(4, 4)).x, 100);
    // At its end every tile of the 2 by 2 grid is turned off; a lit tile 0,0 would have its right
    // edge at 50, not 0.
    auto* tiles = mg::TurnOffTiles::create(1, mg::Size(2, 2), 25);
    runAt(tiles, node, {1.0f});
    auto* tiled = dynamic_cast<mg::TiledGrid3D*>(node->getGrid());
    ASSERT_NE(tiled, nullptr);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(tiled->getTile(mg::Vec2(x, y)).tr.x, 0);
}

TEST(Actions, ProgressTweenAndSplines) {
    mg::ProgressTimer* timer = mg::ProgressTimer::create();
    // From 0 to 80 over 1 s, half way is 40.
    runAt(mg::ProgressTo::create(1, 80), timer, {0.5f});
    EXPECT_FLOAT_EQ(timer->getPercentage(), 40);
    TweenNode* tween = TweenNode::create();
    // From 0 to 200, a quarter of the way is 50; std::to_string writes it with six decimals.
    runAt(mg::ActionTween::create(1, "width", 0, 200), tween, {0.25f});
    EXPECT_EQ(tween->last, "width=50.000000");

    mg::PointArray* points = mg::PointArray::create(3);
    points->addControlPoint(mg::Vec2(0, 0));
    points->addControlPoint(mg::Vec2(10, 0));
    points->addControlPoint(mg::Vec2(10, 10));
    mg::Node* node = mg::Node::create();
    // The spline passes through its control points, so half way it is at the middle one, 10,0, and
    // at the end at the last, 10,10.
    runAt(mg::CatmullRomTo::create(2, points), node, {0.5f});
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);  // the middle control point
    runAt(mg::CatmullRomTo::create(2, points), node, {1.0f});
    EXPECT_FLOAT_EQ(node->getPositionY(), 10);
    node->setPosition(5, 5);
    // With tension 0, the relative spline moves by the last point, 10,10, from where the node
    // stands, 5,5, to 15,15; its reverse moves back by the same amount.
    auto* by = mg::CardinalSplineBy::create(1, points, 0);
    runAt(by, node, {1.0f});
    EXPECT_EQ(node->getPosition(), mg::Vec2(15, 15));
    runAt(by->reverse(), node, {1.0f});  // back to the start
    EXPECT_EQ(node->getPosition(), mg::Vec2(5, 5));
}

}  // namespace
