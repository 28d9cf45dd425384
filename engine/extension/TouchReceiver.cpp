/*
 * Gives a node its own one-by-one touch listener whose four callbacks forward to the receiver's
 * virtual handlers. startTouches builds, retains and files the listener; stopTouches and the
 * destructor clear its callbacks and drop the receiver's reference, so a listener still held
 * elsewhere calls nothing.
 */
#include "engine/extension/TouchReceiver.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"

namespace mg {
namespace extension {

TouchReceiver::~TouchReceiver() {
    // The listener may outlive the node inside a dispatch: it forgets the node first.
    if (!_touchListener) return;
    _touchListener->onTouchBegan = nullptr;
    _touchListener->onTouchMoved = nullptr;
    _touchListener->onTouchEnded = nullptr;
    _touchListener->onTouchCancelled = nullptr;
    MG_SAFE_RELEASE_NULL(_touchListener);
}

void TouchReceiver::startTouches(Node* self, bool swallow) {
    // A second call while a listener exists does nothing, and without an event dispatcher no
    // listener is made.
    if (_touchListener || !self->getEventDispatcher()) return;
    _touchListener = EventListenerTouchOneByOne::create();
    // The receiver keeps its own reference until stopTouches or the destructor releases it.
    _touchListener->retain();
    _touchListener->setSwallowTouches(swallow);
    _touchListener->onTouchBegan = [this, self](Touch* touch, Event* event) {
        // A handler may remove or release the node; the hold keeps it alive until the handler
        // returns.
        RefHold hold(self);
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this, self](Touch* touch, Event* event) {
        RefHold hold(self);
        onTouchMoved(touch, event);
    };
    _touchListener->onTouchEnded = [this, self](Touch* touch, Event* event) {
        RefHold hold(self);
        onTouchEnded(touch, event);
    };
    _touchListener->onTouchCancelled = [this, self](Touch* touch, Event* event) {
        RefHold hold(self);
        onTouchCancelled(touch, event);
    };
    self->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, self);
}

void TouchReceiver::stopTouches(Node* self) {
    if (!_touchListener) return;
    // Callbacks are cleared before removal, so a dispatch still holding the listener no longer
    // reaches the node.
    _touchListener->onTouchBegan = nullptr;
    _touchListener->onTouchMoved = nullptr;
    _touchListener->onTouchEnded = nullptr;
    _touchListener->onTouchCancelled = nullptr;
    if (self->getEventDispatcher()) self->getEventDispatcher()->removeEventListener(_touchListener);
    MG_SAFE_RELEASE_NULL(_touchListener);
}

}  // namespace extension
}  // namespace mg
