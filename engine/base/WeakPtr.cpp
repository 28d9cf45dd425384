/*
 * Keeps each Ref's doubly linked list of weak links: link pushes onto its head, unlink splices
 * out.
 */
#include "engine/base/WeakPtr.h"

namespace mg {

void WeakLink::link(Ref* target) {
    // Any link, even to null or the same target, clears the lost mark.
    _lost = false;
    if (target == _target) return;
    unlink();
    if (!target) return;
    _target = target;
    _next = target->_weakLinks;
    if (_next) _next->_prev = this;
    target->_weakLinks = this;
}

void WeakLink::unlink() {
    if (!_target) return;
    if (_prev)
        _prev->_next = _next;
    else
        _target->_weakLinks = _next;
    if (_next) _next->_prev = _prev;
    _target = nullptr;
    _prev = _next = nullptr;
}

}  // namespace mg
