/*
 * Scrolls a target so that a followed node stays centred. Step sets the target to half the screen
 * minus the followed node's position, clamped into boundaries worked out once at init from the
 * world rectangle and the window size. The followed node is retained for the action's life, and
 * the action is done once that node is gone or stops running.
 */
#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/runtime/Director.h"

namespace mg {

Follow* Follow::create(Node* followedNode, const Rect& rect) {
    return initAutoreleased(new Follow(), [&](auto* follow) { return follow->initWithTarget(followedNode, rect); });
}

Follow::~Follow() { MG_SAFE_RELEASE(_followedNode); }

bool Follow::initWithTarget(Node* followedNode, const Rect& rect) {
    MG_ASSERT_RETURN(followedNode != nullptr, "FollowedNode can't be NULL", false);
    followedNode->retain();
    MG_SAFE_RELEASE(_followedNode);
    _followedNode = followedNode;
    _worldRect = rect;
    _boundarySet = !rect.equals(Rect::ZERO);
    _boundaryFullyCovered = false;

    const Size winSize = Director::getInstance()->getWinSize();
    _fullScreenSize = Vec2(winSize.width, winSize.height);
    _halfScreenSize = _fullScreenSize * 0.5f;
    if (_boundarySet) {
        // For a 480-wide screen and a world 1000 wide starting at x 0, left is -520 and right is
        // 0, so the target slides at most 520 to the left.
        _leftBoundary = -((rect.origin.x + rect.size.width) - _fullScreenSize.x);
        _rightBoundary = -rect.origin.x;
        _topBoundary = -rect.origin.y;
        _bottomBoundary = -((rect.origin.y + rect.size.height) - _fullScreenSize.y);
        // A world narrower than the screen inverts the range. Both ends then meet in the middle,
        // and the target is pinned there.
        if (_rightBoundary < _leftBoundary) _rightBoundary = _leftBoundary = (_leftBoundary + _rightBoundary) / 2;
        if (_topBoundary < _bottomBoundary) _topBoundary = _bottomBoundary = (_topBoundary + _bottomBoundary) / 2;
        _boundaryFullyCovered = _topBoundary == _bottomBoundary && _leftBoundary == _rightBoundary;
    }
    return true;
}

Follow* Follow::clone() const { return create(_followedNode, _worldRect); }

Follow* Follow::reverse() const { return clone(); }

void Follow::step(float) {
    if (!_target || !_followedNode) return;
    Vec2 position = _halfScreenSize - _followedNode->getPosition();
    if (_boundarySet) {
        if (_boundaryFullyCovered) return;
        position.x = std::min(std::max(position.x, _leftBoundary), _rightBoundary);
        position.y = std::min(std::max(position.y, _bottomBoundary), _topBoundary);
    }
    _target->setPosition(position);
}

bool Follow::isDone() const { return !_followedNode || !_followedNode->isRunning(); }

void Follow::stop() { Action::stop(); }

}  // namespace mg
