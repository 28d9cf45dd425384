#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A reference-counted float, for the old containers.
class __Float : public Ref {
public:
    explicit __Float(float v) : _value(v) {}
    static __Float* create(float v) {
        auto* object = new __Float(v);
        object->autorelease();
        return object;
    }
    float getValue() const { return _value; }

private:
    float _value;
};

}  // namespace mg
