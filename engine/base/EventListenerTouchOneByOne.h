#pragma once
#include <functional>
#include <vector>

#include "engine/base/EventListener.h"

namespace mg {
class Touch;

// Receives touches one at a time. A touch whose began callback answers true
// is claimed: only claimed touches reach the moved, ended and cancelled callbacks.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchOneByOne* create();

    bool checkAvailable() override { return onTouchBegan != nullptr; }
    EventListenerTouchOneByOne* clone() override;
    bool isClaimed(Touch* touch) const;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne() = default;
    bool init();
    void handle(Event* event);

    std::vector<Touch*> _claimedTouches;
};

}  // namespace mg
