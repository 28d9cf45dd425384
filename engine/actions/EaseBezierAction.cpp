/*
 * Feeds the wrapped interval action the value of a cubic Bezier of the time, shaped by four
 * parameters set through setBezierParamer. A clone keeps those parameters.
 */
#include "engine/actions/EaseBezierAction.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBezierAction* EaseBezierAction::create(ActionInterval* action) { return make<EaseBezierAction>(action); }

void EaseBezierAction::setBezierParamer(float p0, float p1, float p2, float p3) {
    _p0 = p0;
    _p1 = p1;
    _p2 = p2;
    _p3 = p3;
}

EaseBezierAction* EaseBezierAction::clone() const {
    EaseBezierAction* copy = create(innerClone());
    if (copy) copy->setBezierParamer(_p0, _p1, _p2, _p3);
    return copy;
}

EaseBezierAction* EaseBezierAction::reverse() const {
    ActionInterval* reversed = innerReverse();
    EaseBezierAction* copy = reversed ? create(reversed) : nullptr;
    // The reversed curve takes the parameters in the opposite order: (0, 0.2, 0.9, 1) becomes (1,
    // 0.9, 0.2, 0).
    if (copy) copy->setBezierParamer(_p3, _p2, _p1, _p0);
    return copy;
}

void EaseBezierAction::update(float time) { _inner->update(tweenfunc::bezieratFunction(_p0, _p1, _p2, _p3, time)); }

}  // namespace mg
