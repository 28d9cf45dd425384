#pragma once
#include "engine/base/WeakPtr.h"

namespace mg {
namespace extension {

// A view's pointer to its delegate or data source, which the view does not
// own: when the delegate is also a reference-counted object, the pointer
// reads null once that object is destroyed.
template <class D>
class DelegatePtr {
public:
    void set(D* delegate) {
        _delegate = delegate;
        Ref* counted = dynamic_cast<Ref*>(delegate);
        _owner = counted;
        _counted = counted != nullptr;
    }
    D* get() const { return _counted && !_owner ? nullptr : _delegate; }

private:
    D* _delegate = nullptr;
    WeakPtr<Ref> _owner;
    bool _counted = false;
};

}  // namespace extension
}  // namespace mg
