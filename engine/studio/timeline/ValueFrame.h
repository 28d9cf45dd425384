#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasedIf.h"
#include "engine/studio/timeline/Frame.h"

namespace mgstudio {
namespace timeline {

// A key frame that holds one value of a property of its node and sets it
// when its timeline enters the frame. Kind is the frame class.
template <class Kind, class Value>
class ValueFrame : public Frame {
public:
    static Kind* create() { return mg::autoreleasedIf(new Kind(), true); }

    Frame* clone() override {
        Kind* copy = cloned(Kind::create());
        copy->_value = _value;
        return copy;
    }
    void onEnter(Frame*, int) override {
        if (mg::Node* node = getNode()) show(node, _value);
    }

protected:
    explicit ValueFrame(Value value = Value()) : _value(value) {}
    // Sets the property of the node to value.
    virtual void show(mg::Node* node, const Value& value) const = 0;

    Value _value;
};

}  // namespace timeline
}  // namespace mgstudio
