#pragma once
#include <string>

#include "engine/studio/timeline/Frame.h"

namespace mgstudio {
namespace timeline {

// Names an event: entering the frame (also by stepping over it) hands the
// frame to the frame-event callback of the action timeline that plays it.
class EventFrame : public Frame {
public:
    static EventFrame* create();
    EventFrame();

    void init();
    Frame* clone() override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setEvent(const std::string& event) { _event = event; }
    const std::string& getEvent() const { return _event; }

private:
    std::string _event;
};

}  // namespace timeline
}  // namespace mgstudio
