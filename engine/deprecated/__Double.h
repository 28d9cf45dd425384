#pragma once
#include "engine/base/Ref.h"

namespace mg {

// A reference-counted double, for the old containers.
class __Double : public Ref {
public:
    explicit __Double(double v) : _value(v) {}
    static __Double* create(double v) {
        auto* object = new __Double(v);
        object->autorelease();
        return object;
    }
    double getValue() const { return _value; }

private:
    double _value;
};

}  // namespace mg
