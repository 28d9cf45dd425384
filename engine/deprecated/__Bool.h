#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A reference-counted bool, for the old containers.
class __Bool : public Ref {
public:
    explicit __Bool(bool v) : _value(v) {}
    static __Bool* create(bool v) {
        auto* object = new __Bool(v);
        object->autorelease();
        return object;
    }
    bool getValue() const { return _value; }

private:
    bool _value;
};

}  // namespace mg
