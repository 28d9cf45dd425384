#pragma once
#include "engine/studio/timeline/ValueFrame.h"

namespace mgstudio {
namespace timeline {

// A value frame that tweens: entered with a next frame of its class, it
// moves the value toward that frame's over the frames in between.
template <class Kind, class Value>
class TweenFrame : public ValueFrame<Kind, Value> {
public:
    void onEnter(Frame* nextFrame, int) override {
        const Kind* to = this->template tweenTarget<Kind>(nextFrame);
        _between = to ? to->_value - this->_value : Value();
        apply(0.0f);
    }
    void apply(float percent) override {
        if (mg::Node* node = this->getNode()) this->show(node, this->_value + _between * percent);
    }

protected:
    using ValueFrame<Kind, Value>::ValueFrame;

private:
    Value _between = Value();
};

}  // namespace timeline
}  // namespace mgstudio
