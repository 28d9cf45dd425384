#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/EventListener.h"

namespace mg {
class Touch;

// Receives touches one at a time. A touch whose began callback answers true
// is claimed: only claimed touches reach the moved, ended and cancelled
// callbacks. A swallowing listener keeps the touches it claims from the
// listeners after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    static EventListenerTouchOneByOne* create();

    bool checkAvailable() override { return onTouchBegan != nullptr; }
    EventListenerTouchOneByOne* clone() override;

    void setSwallowTouches(bool needSwallow) { _needSwallow = needSwallow; }
    bool isSwallowTouches() const { return _needSwallow; }
    bool isClaimed(Touch* touch) const;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne() = default;
    bool init();

    std::vector<Touch*> _claimedTouches;
    bool _needSwallow = false;

    friend class EventDispatcher;
};

}  // namespace mg
