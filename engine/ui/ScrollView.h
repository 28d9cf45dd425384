#pragma once
#include <functional>
#include <string>

#include "engine/ui/DragLayout.h"

namespace mg {
namespace ui {

// A clipping layout that shows part of a larger inner container and moves
// it: along its direction, by dragging touches (its own or those its child
// widgets take), by jumps, and by timed scrolls that advance each frame. The
// container stays within the view unless bounce is on, when a drag may pull
// it past an edge and the release brings it back; with inertia, a released
// drag runs on and slows down. Each move tells the event callback SCROLLING
// and the edges the container reaches.
class ScrollView : public DragLayout {
public:
    enum class Direction { NONE = 0, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP = 0,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();
    static Ref* createInstance();
    ScrollView();
    ~ScrollView() override;

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Vector<Node*>& getChildren() override;
    const Vector<Node*>& getChildren() const override;
    ssize_t getChildrenCount() const override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;

    // The inner container stays a protected child.
    void removeProtectedChild(Node* child, bool cleanup = true) override;
    void removeAllProtectedChildrenWithCleanup(bool cleanup) override;

    Layout* getInnerContainer() const { return _inner; }
    // At least the view's size; the top edge of the content stays in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;

    // A value outside the enumeration fails an assertion and changes nothing.
    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaScrollEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaScrollEnabled; }

    // Jumps move the container at once; percentages run from the top or the
    // left (0) to the bottom or the right (100).
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    // Scrolls move the container there over time seconds, slowing down
    // towards the end when attenuated; no time is a jump.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated);
    void scrollToTopRight(float time, bool attenuated);
    void scrollToBottomLeft(float time, bool attenuated);
    void scrollToBottomRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);

    virtual void addEventListener(const ccScrollViewCallback& callback) { _eventCallback = callback; }

    void onEnter() override;
    void update(float delta) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // The lowest positions of the container (its top or right edge at the view's).
    float minX() const;
    float minY() const;
    // The position within the edges, on the axes the direction moves.
    Vec2 clamped(const Vec2& position) const;
    bool movesX() const { return _direction == Direction::HORIZONTAL || _direction == Direction::BOTH; }
    bool movesY() const { return _direction == Direction::VERTICAL || _direction == Direction::BOTH; }
    // Moves the container on the axes the direction moves and tells the
    // callback about a change.
    void moveTo(const Vec2& position);
    void jumpTo(const Vec2& position);
    void scrollTo(const Vec2& position, float time, bool attenuated);
    void stopMoving();
    void fire(EventType type);

    void dragBegan() override { stopMoving(); }
    void dragMoved(const Vec2& delta) override;
    void dragEnded() override;

    Layout* _inner = nullptr;  // retained
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _inertiaScrollEnabled = true;
    ccScrollViewCallback _eventCallback;

    Vec2 _velocity;  // of the inertia, per frame
    bool _autoScrolling = false;
    Vec2 _autoFrom;
    Vec2 _autoTo;
    float _autoTime = 0.0f;
    float _autoElapsed = 0.0f;
    bool _autoAttenuated = false;
};

}  // namespace ui
}  // namespace mg
