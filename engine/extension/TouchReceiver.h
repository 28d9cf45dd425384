#pragma once

namespace mg {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;

namespace extension {

// A node's own one-by-one touch listener, filed at the node's place in the
// scene graph while it runs (startTouches on enter, stopTouches on exit); the
// node hears the four phases through the virtual methods, held alive while
// each runs.
class TouchReceiver {
public:
    virtual ~TouchReceiver();
    virtual bool onTouchBegan(Touch* touch, Event* event) = 0;
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}

protected:
    void startTouches(Node* self, bool swallow);
    void stopTouches(Node* self);

private:
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace extension
}  // namespace mg
