/*
 * Implements the behaviour shared by every widget: states, touches, size and position rules,
 * layout parameters, focus and cloning. Touch input arrives through a retained one-by-one listener
 * whose lambdas call the virtual phase handlers. Those handlers update the highlight, show the
 * touch to parent widgets and then run the user callbacks. Size and position are stored both as
 * the requested values and as fractions of the parent, and are reapplied on enter and whenever the
 * parent's size changes, unless a layout component is in charge. Focus is a single widget recorded
 * at file level and shared by all widgets. Arrow-key navigation is one global keyboard listener.
 */
#include "engine/ui/Widget.h"

#include "engine/base/LevelGuard.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/WeakPtr.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventKeyboard.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/ui/EnumRange.h"
#include "engine/ui/EventFocus.h"
#include "engine/ui/LayoutComponent.h"

namespace mg {
namespace ui {
namespace {

// Shared by every widget: setFocused, requestFocus and the arrow-key listener read and write it.
// It is held as a weak pointer rather than a retained one.
WeakPtr<Widget> g_focusedWidget;
EventListenerKeyboard* g_navigation = nullptr;  // retained while arrow-key navigation is on

// Returns 0 instead of dividing when the whole is zero or negative; for example, fraction(50, 200)
// is 0.25 and fraction(50, 0) is 0.
float fraction(float part, float whole) { return whole > 0.0f ? part / whole : 0.0f; }

// Whether every node above can show the widget and every widget above takes touches.
bool ancestorsAllowTouch(const Node* node) {
    // Starts at the parent, because the caller checks the node's own visibility and enablement.
    // Ancestors that are not widgets are only checked for visibility.
    for (const Node* n = node->getParent(); n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (auto* widget = dynamic_cast<const Widget*>(n); widget && !widget->isEnabled()) return false;
    }
    return true;
}

LayoutComponent* layoutComponentOf(Widget* widget) { return LayoutComponent::bindLayoutComponent(widget); }

}  // namespace

Widget* Widget::create() { return static_cast<Widget*>((new Widget())->autorelease()); }

// A new widget is anchored at its centre.
Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Widget::~Widget() {
    // Disabling touch first clears the listener's lambdas, which capture this, then removes the
    // listener and releases it, so nothing left in the dispatcher calls back into a destroyed
    // widget.
    setTouchEnabled(false);
    // Releases each of the three per-kind slots and nulls it.
    for (auto*& parameter : _layoutParameters) MG_SAFE_RELEASE_NULL(parameter);
}

// ---------------------------------------------------------------- state

void Widget::setEnabled(bool enabled) {
    // The bright state follows: enabling goes through setBright(true), and disabling goes through
    // setBright(false) and so to the disabled hook.
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    _bright = bright;
    if (bright) {
        // Resetting to NONE first defeats the equality check in setBrightStyle, so the normal or
        // pressed hook runs again even when the style was already that value.
        _brightStyle = BrightStyle::NONE;
        setBrightStyle(_highlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    // NONE is in range, so setting it only records the value and calls no hook.
    MG_ASSERT_RETURN(inRange(style, BrightStyle::NONE, BrightStyle::HIGHLIGHT), "Invalid bright style.");
    if (_brightStyle == style) return;
    _brightStyle = style;
    if (style == BrightStyle::NORMAL)
        onPressStateChangedToNormal();
    else if (style == BrightStyle::HIGHLIGHT)
        onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
    // When the widget is not bright, a change of highlight only reapplies the disabled look.
    if (highlighted == _highlight) return;
    _highlight = highlighted;
    if (_bright)
        setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    else
        onPressStateChangedToDisabled();
}

void Widget::setFlippedX(bool flippedX) {
    _flippedX = flippedX;
    updateFlippedX();
}

void Widget::setFlippedY(bool flippedY) {
    _flippedY = flippedY;
    updateFlippedY();
}

// ---------------------------------------------------------------- touches

void Widget::setTouchEnabled(bool enabled) {
    // Repeating the same value does nothing, so enabling twice never makes a second listener.
    if (enabled == isTouchEnabled()) return;
    if (enabled) {
        _touchListener = EventListenerTouchOneByOne::create();
        // The retain keeps the listener alive while touch is enabled; the release in the else
        // branch ends it.
        _touchListener->retain();
        _touchListener->setSwallowTouches(_swallowTouches);
        // Each lambda holds the widget for the length of its handler, because a callback may let
        // the widget go partway through.
        _touchListener->onTouchBegan = [this](Touch* touch, Event* event) {
            RefHold hold(this);
            return onTouchBegan(touch, event);
        };
        _touchListener->onTouchMoved = [this](Touch* touch, Event* event) {
            RefHold hold(this);
            onTouchMoved(touch, event);
        };
        _touchListener->onTouchEnded = [this](Touch* touch, Event* event) {
            RefHold hold(this);
            onTouchEnded(touch, event);
        };
        _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) {
            RefHold hold(this);
            onTouchCancelled(touch, event);
        };
        // With no dispatcher, the listener is only kept, and isTouchEnabled still reports true.
        if (_eventDispatcher) _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    } else {
        // The listener may outlive the widget inside a dispatch: it forgets the widget first.
        _touchListener->onTouchBegan = nullptr;
        _touchListener->onTouchMoved = nullptr;
        _touchListener->onTouchEnded = nullptr;
        _touchListener->onTouchCancelled = nullptr;
        // Removal comes before the release, and the member is then nulled, which is what makes
        // isTouchEnabled report false.
        if (_eventDispatcher) _eventDispatcher->removeEventListener(_touchListener);
        MG_SAFE_RELEASE_NULL(_touchListener);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    // The value is stored so that a listener created later picks it up.
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& point) const {
    // Converts the world point into node space and tests it against the rectangle from the origin
    // to the content size. For example, with content of 100x40, a node-space point at (50, 20)
    // hits and one at (120, 20) misses.
    return Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height).containsPoint(convertToNodeSpace(point));
}

bool Widget::isClippingParentContainsPoint(const Vec2& point) const {
    // Walks every ancestor; a widget ancestor that clips and does not contain the point rejects
    // it, while nodes that are not widgets are passed over.
    for (const Node* n = getParent(); n; n = n->getParent())
        if (auto* widget = dynamic_cast<const Widget*>(n); widget && widget->clipsChildren() && !widget->hitTest(point))
            return false;
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    bool hit = false;
    // The begin position is recorded only when the widget and all its ancestors allow touches. The
    // hit must fall inside the widget and inside each clipping ancestor.
    if (isVisible() && isEnabled() && ancestorsAllowTouch(this)) {
        _touchBeganPosition = touch->getLocation();
        hit = hitTest(_touchBeganPosition) && isClippingParentContainsPoint(_touchBeganPosition);
    }
    // The result tells the listener whether the widget takes this touch.
    if (!hit) return false;
    // Order matters: the widget shows the pressed look first, then parents see the touch, then the
    // user callback runs.
    setHighlighted(true);
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    _touchMovePosition = touch->getLocation();
    // The highlight follows the finger, so dragging out turns it off. This later decides between
    // release and cancel.
    setHighlighted(hitTest(_touchMovePosition));
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // The highlight left by the last move decides the outcome. For example, a press inside, a drag
    // out and a lift gives cancelUpEvent and no click.
    const bool inside = _highlight;
    setHighlighted(false);
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    // A cancelled touch always ends in the cancel callback, wherever it is.
    setHighlighted(false);
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    cancelUpEvent();
}

namespace {
// The open levels of touch propagation and of the focus search up the parent
// pointers: setParent alone can chain them without the bound of the lists.
int g_propagationLevels = 0;
// Both counters are file-level, so they are shared by every widget.
int g_focusLevels = 0;
}  // namespace

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // The guard works on the shared counter; when it reports not entered, the parent is not called
    // and the climb stops here.
    LevelGuard guard(g_propagationLevels, kMaxDepth);
    if (Widget* parent = getWidgetParent(); parent && guard.entered()) {
        RefHold hold(parent);  // its handlers may let it go before it passes the touch on
        parent->interceptTouchEvent(event, sender, touch);
    }
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // By default a widget passes the touch on upwards with the original sender, so without
    // overrides the touch climbs to the topmost widget.
    propagateTouchEvent(event, sender, touch);
}

// The callbacks run on copies: a callback may replace itself.
void Widget::pushDownEvent() {
    // The hold keeps the widget alive while a callback that removes it is still running.
    RefHold hold(this);
    if (auto callback = _touchEventCallback) callback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    RefHold hold(this);
    if (auto callback = _touchEventCallback) callback(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
    RefHold hold(this);
    if (auto callback = _touchEventCallback) callback(this, TouchEventType::ENDED);
    // The touch callback runs before the click callback, and both run only when the touch ended
    // inside the widget.
    if (auto click = _clickEventCallback) click(this);
}

void Widget::cancelUpEvent() {
    RefHold hold(this);
    if (auto callback = _touchEventCallback) callback(this, TouchEventType::CANCELED);
}

// ---------------------------------------------------------------- size and position

void Widget::setContentSize(const Size& size) {
    // The requested size is always kept. When the widget ignores content adaptation and unify is
    // off, the applied size is the renderer's; for example, a 64x64 renderer stays 64x64 after a
    // request for 200x100.
    _customSize = size;
    ProtectedNode::setContentSize(_ignoreSize && !_unifySize ? getVirtualRendererSize() : size);
    if (_parent) {
        const Size& parent = _parent->getContentSize();
        // The fraction comes from the requested size, not the applied one; for example, 50x30 in a
        // 200x120 parent gives (0.25, 0.25).
        _sizePercent.set(fraction(size.width, parent.width), fraction(size.height, parent.height));
    }
    // Lets child widgets follow their own rules against the new size.
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    _ignoreSize = ignore;
    refreshContentSize();
}

void Widget::refreshContentSize() {
    // A copy is passed, so the argument is not the member that setContentSize overwrites.
    const Size custom = _customSize;
    setContentSize(custom);
}

void Widget::setSizeType(SizeType type) {
    MG_ASSERT_RETURN(inRange(type, SizeType::ABSOLUTE, SizeType::PERCENT), "Invalid size type.");
    _sizeType = type;
    // Without a layout component the type is only stored, and updateSizeAndPosition applies it
    // later.
    if (_usingLayoutComponent)
        if (auto* component = layoutComponentOf(this)) component->setUsingPercentContentSize(type == SizeType::PERCENT);
}

void Widget::setSizePercent(const Vec2& percent) {
    if (_usingLayoutComponent) {
        if (auto* component = layoutComponentOf(this)) {
            component->setUsingPercentContentSize(true);
            component->setPercentContentSize(percent);
            component->refreshLayout();
        }
        return;
    }
    Size custom = _customSize;
    // Without a parent the custom size is kept. With a 400x300 parent, a percent of (0.5, 0.2)
    // gives 200x60.
    if (_parent) custom = Size(_parent->getContentSize().width * percent.x, _parent->getContentSize().height * percent.y);
    setContentSize(custom);
    // Stored after setContentSize, because that call overwrites _sizePercent with a value computed
    // from the parent.
    _sizePercent = percent;
}

void Widget::setPosition(float x, float y) {
    if (_parent && !_usingLayoutComponent) {
        const Size& parent = _parent->getContentSize();
        // The fraction is updated only when both parent sides are positive; otherwise the old
        // fraction stays.
        if (parent.width > 0.0f && parent.height > 0.0f) _positionPercent.set(x / parent.width, y / parent.height);
    }
    ProtectedNode::setPosition(x, y);
}

void Widget::setPositionType(PositionType type) {
    MG_ASSERT_RETURN(inRange(type, PositionType::ABSOLUTE, PositionType::PERCENT), "Invalid position type.");
    _positionType = type;
    if (_usingLayoutComponent) {
        if (auto* component = layoutComponentOf(this)) {
            component->setPositionPercentXEnabled(type == PositionType::PERCENT);
            component->setPositionPercentYEnabled(type == PositionType::PERCENT);
        }
    }
}

void Widget::setPositionPercent(const Vec2& percent) {
    if (_usingLayoutComponent) {
        if (auto* component = layoutComponentOf(this)) {
            component->setPositionPercentXEnabled(true);
            component->setPositionPercentYEnabled(true);
            component->setPositionPercentX(percent.x);
            component->setPositionPercentY(percent.y);
            component->refreshLayout();
        }
        return;
    }
    // Without a parent the fraction is only stored, and updateSizeAndPosition applies it on enter.
    _positionPercent = percent;
    // Calls the base setPosition, so the fraction is not recomputed from the product.
    if (_parent)
        ProtectedNode::setPosition(_parent->getContentSize().width * percent.x,
                                   _parent->getContentSize().height * percent.y);
}

void Widget::updateSizeAndPosition() {
    // A widget with no parent measures against the window size.
    updateSizeAndPosition(_parent ? _parent->getContentSize() : Director::getInstance()->getWinSize());
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
    if (_sizeType == SizeType::PERCENT) {
        // The fraction is saved and restored around setContentSize, which recomputes it from
        // _parent rather than from parentSize. For example, (0.5, 0.5) of 400x200 gives 200x100
        // and keeps (0.5, 0.5).
        const Vec2 percent = _sizePercent;
        setContentSize(Size(parentSize.width * percent.x, parentSize.height * percent.y));
        _sizePercent = percent;
    } else {
        // An absolute size is reapplied, and its fraction is recomputed against the given parent
        // size.
        refreshContentSize();
        _sizePercent.set(fraction(_customSize.width, parentSize.width), fraction(_customSize.height, parentSize.height));
    }
    // A percent position is placed from the stored fractions; an absolute one keeps its place and
    // only has its fractions updated.
    if (_positionType == PositionType::PERCENT)
        ProtectedNode::setPosition(parentSize.width * _positionPercent.x, parentSize.height * _positionPercent.y);
    else
        _positionPercent.set(fraction(_position.x, parentSize.width), fraction(_position.y, parentSize.height));
}

void Widget::onSizeChanged() {
    // With a layout component, the children are left to it.
    if (_usingLayoutComponent) return;
    // Iterates over a copy of the child list, so children that change the list during the update
    // do not disturb the loop.
    for (Node* child : Vector<Node*>(_children))
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateSizeAndPosition();
}

void Widget::onEnter() {
    // Runs before the base onEnter, so size and position are settled before the children enter.
    if (!_usingLayoutComponent) updateSizeAndPosition();
    ProtectedNode::onEnter();
}

Vec2 Widget::getWorldPosition() const {
    // For example, an anchor of (0.5, 0.5) with content of 100x40 converts the local point (50,
    // 20).
    return convertToWorldSpace(Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height));
}

// ---------------------------------------------------------------- layout parameters

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    // The slot is chosen by the parameter's kind, or by the current kind when the parameter is
    // null, so null clears the current parameter and leaves the kind unchanged.
    auto& slot = _layoutParameters[static_cast<int>(parameter ? parameter->getLayoutType() : _layoutParameterType)];
    // Retaining before releasing keeps a parameter alive when it is set again into its own slot.
    MG_SAFE_RETAIN(parameter);
    MG_SAFE_RELEASE(slot);
    slot = parameter;
    if (parameter) _layoutParameterType = parameter->getLayoutType();
}

LayoutParameter* Widget::getLayoutParameter(LayoutParameter::Type type) const {
    // A kind out of range returns null rather than indexing the array.
    if (!inRange(type, LayoutParameter::Type::NONE, LayoutParameter::Type::RELATIVE)) return nullptr;
    return _layoutParameters[static_cast<int>(type)];
}

// ---------------------------------------------------------------- focus

void Widget::setFocused(bool focused) {
    _focused = focused;
    if (focused) {
        // The previous holder is only unmarked; it hears no event.
        if (g_focusedWidget && g_focusedWidget.get() != this) g_focusedWidget->_focused = false;
        g_focusedWidget = this;
    } else if (g_focusedWidget.get() == this) {
        // Unfocusing clears the shared record only when this widget is the one recorded.
        g_focusedWidget = nullptr;
    }
}

void Widget::requestFocus() {
    // Asking for focus already held sends no event.
    if (g_focusedWidget.get() == this) return;
    // The event is built before setFocused so that it names the old holder.
    EventFocus event(g_focusedWidget.get(), this);  // holds both: focus listeners may drop either
    setFocused(true);
    if (_eventDispatcher) _eventDispatcher->dispatchEvent(&event);
}

Widget* Widget::getCurrentFocusedWidget() const { return g_focusedWidget.get(); }

Widget* Widget::findNextFocusedWidget(FocusDirection direction, Widget* current) {
    Widget* from = current ? current : this;
    MG_ASSERT_RETURN(inRange(direction, FocusDirection::LEFT, FocusDirection::DOWN), "Invalid focus direction.", from);
    Widget* parent = from->getWidgetParent();
    // The parent layout chooses; a null answer keeps the focus where it is.
    Widget* next = parent ? parent->nextFocusAfter(direction, from) : nullptr;
    return next ? next : from;
}

Widget* Widget::nextFocusAfter(FocusDirection direction, Widget*) {
    // In the base class this only climbs, passing itself as the child; at the top it yields null.
    LevelGuard guard(g_focusLevels, kMaxDepth);
    Widget* parent = getWidgetParent();
    return parent && guard.entered() ? parent->nextFocusAfter(direction, this) : nullptr;
}

void Widget::enableDpadNavigation(bool enabled) {
    // Uses the director's dispatcher, because the listener belongs to no node.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (g_navigation && dispatcher) dispatcher->removeEventListener(g_navigation);
        MG_SAFE_RELEASE_NULL(g_navigation);
        return;
    }
    // A second enable, or a missing dispatcher, leaves things as they are.
    if (g_navigation || !dispatcher) return;
    g_navigation = EventListenerKeyboard::create();
    g_navigation->retain();
    g_navigation->onKeyPressed = [](EventKeyboard::KeyCode key, Event*) {
        using Key = EventKeyboard::KeyCode;
        FocusDirection direction;
        switch (key) {
        case Key::KEY_LEFT_ARROW: direction = FocusDirection::LEFT; break;
        case Key::KEY_RIGHT_ARROW: direction = FocusDirection::RIGHT; break;
        case Key::KEY_UP_ARROW: direction = FocusDirection::UP; break;
        case Key::KEY_DOWN_ARROW: direction = FocusDirection::DOWN; break;
        // Keys other than the arrows are ignored.
        default: return;
        }
        // Acts only while some widget holds focus, and holds that widget while the search runs.
        if (Widget* current = g_focusedWidget.get()) {
            RefHold hold(current);
            Widget* next = current->findNextFocusedWidget(direction, current);
            // When the search returns the current widget, no event is sent.
            if (next != current) next->requestFocus();
        }
    };
    dispatcher->addEventListenerWithFixedPriority(g_navigation, 1);
}

// ---------------------------------------------------------------- cloning

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(_parent.get()); }

bool Widget::liesAbove(const Node* node) const {
    // Starts at this widget, so liesAbove(this) is true.
    for (const Node* n = this; n; n = n->getParent())
        if (n == node) return true;
    return false;
}

Widget* Widget::clone() {
    // The order matters: an instance of the model's own class comes through the virtual factory,
    // then properties are copied, then cloned child widgets are added.
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// Subclasses override this so that the clone has their class; VBox returns a VBox.
Widget* Widget::createCloneInstance() { return create(); }

void Widget::copySpecialProperties(Widget*) {}

void Widget::copyClonedWidgetChildren(Widget* model) {
    // Only child widgets are cloned; other child nodes are not, and neither are the protected
    // renderers.
    for (Node* child : Vector<Node*>(model->getChildren()))
        if (auto* widget = dynamic_cast<Widget*>(child)) addChild(widget->clone());
}

void Widget::copyProperties(Widget* model) {
    setEnabled(model->isEnabled());
    setVisible(model->isVisible());
    // Set after setEnabled, which forces bright to match enabled, so the model's own bright state
    // wins.
    setBright(model->isBright());
    // The clone gets its own listener, while the callbacks below are copied and share whatever
    // they captured.
    setTouchEnabled(model->isTouchEnabled());
    setSwallowTouches(model->_swallowTouches);
    _propagateTouchEvents = model->_propagateTouchEvents;
    _touchEventCallback = model->_touchEventCallback;
    _clickEventCallback = model->_clickEventCallback;
    setName(model->getName());
    setTag(model->getTag());
    _actionTag = model->_actionTag;
    _callbackName = model->_callbackName;
    _callbackType = model->_callbackType;
    _focusEnabled = model->_focusEnabled;
    _unifySize = model->_unifySize;
    _usingLayoutComponent = model->_usingLayoutComponent;
    setFlippedX(model->_flippedX);
    setFlippedY(model->_flippedY);
    // Subclass content is copied before the size, so that a widget ignoring adaptation measures
    // its new renderer.
    copySpecialProperties(model);
    _ignoreSize = model->_ignoreSize;
    setContentSize(model->_customSize);
    // The fractions are copied after setContentSize, which would otherwise recompute them.
    _sizeType = model->_sizeType;
    _sizePercent = model->_sizePercent;
    _positionType = model->_positionType;
    _positionPercent = model->_positionPercent;
    setAnchorPoint(model->getAnchorPoint());
    // The base setPosition keeps the copied position fractions from being recomputed.
    ProtectedNode::setPosition(model->getPosition().x, model->getPosition().y);
    setLocalZOrder(model->getLocalZOrder());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotationSkewX(model->getRotationSkewX());
    setRotationSkewY(model->getRotationSkewY());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    for (LayoutParameter* parameter : model->_layoutParameters)
        if (parameter) setLayoutParameter(parameter->clone());
    // setLayoutParameter switches the kind with each clone, so the model's kind is restored last.
    _layoutParameterType = model->_layoutParameterType;
}

}  // namespace ui
}  // namespace mg
