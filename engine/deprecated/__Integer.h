#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A reference-counted int, for the old containers.
class __Integer : public Ref {
public:
    explicit __Integer(int v) : _value(v) {}
    static __Integer* create(int v) {
        auto* object = new __Integer(v);
        object->autorelease();
        return object;
    }
    int getValue() const { return _value; }

private:
    int _value;
};

}  // namespace mg
