#pragma once
#include <functional>
#include <string>

#include "engine/2d/nodes/ProtectedNode.h"
#include "engine/ui/LayoutParameter.h"

namespace mg {
class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

// The base of every widget: enabled and bright states, highlighting while
// pressed, touch handling through its own one-by-one listener (hit test in
// node space, clipping parents, swallowing, propagation to the parent
// widget), touch and click callbacks, size and position rules (absolute or as
// fractions of the parent, or through a layout component), the layout
// parameters that place it in a layout, focus moves between widgets, and
// cloning that keeps the widget's own class. What a widget shows lives in
// renderer nodes kept as protected children.
class Widget : public ProtectedNode {
public:
    enum class FocusDirection { LEFT = 0, RIGHT, UP, DOWN };
    enum class PositionType { ABSOLUTE = 0, PERCENT };
    enum class SizeType { ABSOLUTE = 0, PERCENT };
    enum class TouchEventType { BEGAN = 0, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };

    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    // A widget ready for use; create adds nothing to it.
    Widget();
    ~Widget() override;

    // Enabling also makes the widget bright; a disabled widget hears no touch.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    // A value outside the enumeration fails an assertion and changes nothing.
    void setBrightStyle(BrightStyle style);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlight; }

    // Touches: the widget's listener hears touches at its place in the scene
    // graph while touch is enabled; a swallowing widget keeps the touches it
    // takes from the listeners after it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether the touches the widget takes are also shown to its parent widgets.
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }
    // Whether a point in world space lies within the widget's content.
    virtual bool hitTest(const Vec2& point) const;
    // Whether every clipping layout above the widget contains the point.
    bool isClippingParentContainsPoint(const Vec2& point) const;
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }
    // One callback of each kind: a new one replaces the old.
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventCallback = callback; }
    // The listener's four phases.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch that a child widget took, shown to this widget; passed on upwards.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    // Size: the custom size asked for, or with content adaptation ignored the
    // size of what the widget shows; absolute or a fraction of the parent.
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return _customSize; }
    virtual const Size& getLayoutSize() { return _contentSize; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    void setUnifySizeEnabled(bool enabled) { _unifySize = enabled; }
    bool isUnifySizeEnabled() const { return _unifySize; }
    void setSizeType(SizeType type);
    SizeType getSizeType() const { return _sizeType; }
    void setSizePercent(const Vec2& percent);
    const Vec2& getSizePercent() const { return _sizePercent; }
    // Position: absolute or a fraction of the parent's size.
    using ProtectedNode::setPosition;
    void setPosition(float x, float y) override;
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return _positionType; }
    void setPositionPercent(const Vec2& percent);
    const Vec2& getPositionPercent() const { return _positionPercent; }
    // Applies the size and position rules for the parent's size (the parent's
    // content size, or the window's without a parent).
    void updateSizeAndPosition();
    void updateSizeAndPosition(const Size& parentSize);
    // Sizes and positions as fractions go through the node's layout component.
    void setLayoutComponentEnabled(bool enabled) { _usingLayoutComponent = enabled; }
    bool isLayoutComponentEnabled() const { return _usingLayoutComponent; }
    // The sides of the bounding box in the parent's space.
    float getLeftBoundary() const { return getBoundingBox().getMinX(); }
    float getRightBoundary() const { return getBoundingBox().getMaxX(); }
    float getBottomBoundary() const { return getBoundingBox().getMinY(); }
    float getTopBoundary() const { return getBoundingBox().getMaxY(); }
    // The anchor point in world space.
    Vec2 getWorldPosition() const;
    // The node that shows the widget, and its size.
    virtual Node* getVirtualRenderer() { return this; }
    virtual Size getVirtualRendererSize() const { return _contentSize; }

    // Layout parameters, one of each kind; the last one set is the widget's.
    // Null drops the widget's parameter.
    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter() const { return _layoutParameters[static_cast<int>(_layoutParameterType)]; }
    LayoutParameter* getLayoutParameter(LayoutParameter::Type type) const;

    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    void setCallbackName(const std::string& name) { _callbackName = name; }
    const std::string& getCallbackName() const { return _callbackName; }
    void setCallbackType(const std::string& type) { _callbackType = type; }
    const std::string& getCallbackType() const { return _callbackType; }

    // Focus: one widget at a time holds it. requestFocus moves it here and
    // tells the focus listeners; setFocused only marks.
    bool isFocused() const { return _focused; }
    void setFocused(bool focused);
    bool isFocusEnabled() const { return _focusEnabled; }
    void setFocusEnabled(bool enabled) { _focusEnabled = enabled; }
    void requestFocus();
    Widget* getCurrentFocusedWidget() const;
    // The widget that the focus moves to from current (this widget when
    // null) in the direction, through the layouts above it; current itself
    // when there is none.
    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current);
    // With navigation on, the arrow keys move the focus.
    static void enableDpadNavigation(bool enabled);

    // A new widget of the same class with the same properties and clones of
    // the child widgets.
    Widget* clone();
    // The parent when it is a widget.
    Widget* getWidgetParent() const;
    // Whether node is this widget or one of the nodes above it.
    bool liesAbove(const Node* node) const;

    void onEnter() override;

protected:
    bool init() override { return true; }
    virtual Widget* createCloneInstance();
    virtual void copySpecialProperties(Widget* model);
    virtual void copyClonedWidgetChildren(Widget* model);
    void copyProperties(Widget* model);

    // The widget after child, one of this widget's children, in the
    // direction; null when the focus leaves this widget's subtree.
    virtual Widget* nextFocusAfter(FocusDirection direction, Widget* child);
    // Whether the widget cuts off what lies outside it (clipping layouts).
    virtual bool clipsChildren() const { return false; }

    // Called when the size changed: child widgets follow their size rules.
    virtual void onSizeChanged();
    // Sets the custom size again, after what the widget shows has changed: a
    // widget that ignores content adaptation takes the new size.
    void refreshContentSize();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void updateFlippedX() {}
    virtual void updateFlippedY() {}

    // The callbacks of one touch.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    bool _enabled = true;
    bool _bright = true;
    bool _highlight = false;
    BrightStyle _brightStyle = BrightStyle::NORMAL;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _flippedX = false;
    bool _flippedY = false;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    EventListenerTouchOneByOne* _touchListener = nullptr;  // retained while touch is enabled
    ccWidgetTouchCallback _touchEventCallback;
    ccWidgetClickCallback _clickEventCallback;

    Size _customSize;
    bool _ignoreSize = true;
    bool _unifySize = false;
    SizeType _sizeType = SizeType::ABSOLUTE;
    Vec2 _sizePercent;
    PositionType _positionType = PositionType::ABSOLUTE;
    Vec2 _positionPercent;
    bool _usingLayoutComponent = false;

    LayoutParameter* _layoutParameters[3] = {};  // retained, by kind
    LayoutParameter::Type _layoutParameterType = LayoutParameter::Type::NONE;

    int _actionTag = 0;
    std::string _callbackName;
    std::string _callbackType;
    bool _focused = false;
    bool _focusEnabled = true;
};

}  // namespace ui
}  // namespace mg
