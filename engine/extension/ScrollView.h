#pragma once
#include <functional>
#include <string>

#include "engine/2d/nodes/Layer.h"
#include "engine/extension/DelegatePtr.h"
#include "engine/extension/ScrollViewDelegate.h"
#include "engine/extension/TouchReceiver.h"

namespace mg {
namespace extension {

// A window of a view size onto a container node that touches drag and that
// zooms within its minimum and maximum scale. The content offset is the
// container's position: from minContainerOffset (the far end shown) to
// maxContainerOffset (0, 0); a view that does not bounce never leaves that
// range, one that does comes back to it when the drag ends. The delegate
// hears every change of the offset and of the zoom.
class ScrollView : public Layer, public TouchReceiver {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    static ScrollView* create();
    static ScrollView* create(Size size, Node* container = nullptr);
    ScrollView() = default;
    ~ScrollView() override;

    bool init() override;
    // A new layer is the container when none is given.
    virtual bool initWithViewSize(Size size, Node* container = nullptr);

    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Moves the offset there over dt seconds, telling the delegate each frame.
    void setContentOffsetInDuration(Vec2 offset, float dt);
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setZoomScaleInDuration(float scale, float dt);
    void setMinScale(float minScale) { _minScale = minScale; }
    void setMaxScale(float maxScale) { _maxScale = maxScale; }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // Whether the node's box, in the world, meets the view's.
    bool isNodeVisible(Node* node) const;
    // Stops (and starts again) the container and its children.
    void pause(Ref* sender);
    void resume(Ref* sender);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    Size getViewSize() const { return _viewSize; }
    void setViewSize(Size size);
    Node* getContainer() const { return _container; }
    // A null container, or the view itself, is refused.
    void setContainer(Node* container);
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    ScrollViewDelegate* getDelegate() const { return _delegate.get(); }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate.set(delegate); }
    // Takes the zoom scale when the key is "zoomScale".
    void updateTweenAction(float value, const std::string& key);
    // Lays the offset range out again after a change of the container.
    void updateInset();
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool hasVisibleParents() const;

    void setContentSize(const Size& size) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    Vec2 clampedOffset(Vec2 offset) const;
    void applyZoom(float scale);
    // Runs step(progress) each frame for dt seconds, progress reaching 1 last.
    void animate(const std::string& key, float dt, std::function<void(float)> step);
    void relocateContainer();

    DelegatePtr<ScrollViewDelegate> _delegate;
    Node* _container = nullptr;  // retained, and a child
    Direction _direction = Direction::BOTH;
    Size _viewSize;
    Vec2 _touchPoint;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    bool _dragging = false;
    bool _touchMoved = false;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _touchEnabled = true;
};

}  // namespace extension
}  // namespace mg
