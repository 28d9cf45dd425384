#pragma once
#include <functional>

#include "engine/2d/nodes/Layer.h"
#include "engine/extension/TouchReceiver.h"

namespace mg {
class Touch;

namespace extension {

// A layer that takes touches and tells of them as control events: its
// state (enabled, selected, highlighted) and an event mask sent to scripts
// through the script engine (a kind-8 script event). Subclasses turn touches
// into events and values.
class Control : public Layer, public TouchReceiver {
public:
    enum class EventType : int {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    enum class State : int { NORMAL = 1 << 0, HIGH_LIGHTED = 1 << 1, DISABLED = 1 << 2, SELECTED = 1 << 3 };

    static Control* create();
    ~Control() override;

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return _highlighted; }
    // Disabled, else highlighted, else selected, else normal.
    State getState() const;

    // Native code told of the control's events (before scripts are): one
    // callback per control, replaced by the next.
    using EventCallback = std::function<void(Control* sender, EventType events)>;
    void setEventCallback(const EventCallback& callback) { _eventCallback = callback; }
    // Sends the events of the mask (bits of EventType) to the event callback
    // and to scripts.
    virtual void sendActionsForControlEvents(EventType controlEvents);
    void sendActionsForControlEvents(int controlEvents) { sendActionsForControlEvents(static_cast<EventType>(controlEvents)); }
    // Lays the control out again for its state.
    virtual void needsLayout() {}
    // Whether the control and every node above it are visible.
    bool hasVisibleParents() const;
    // Whether the touch falls inside the control's bounding box.
    virtual bool isTouchInside(Touch* touch) const;
    // The touch in the control's own space.
    virtual Vec2 getTouchLocation(Touch* touch) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    Control() = default;
    bool init() override;
    // Whether a touch may begin on the control: visible, enabled, inside.
    bool acceptsTouch(Touch* touch) const;

    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
    EventCallback _eventCallback;
};

}  // namespace extension
}  // namespace mg
