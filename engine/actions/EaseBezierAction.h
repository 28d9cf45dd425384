#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// An ease along a cubic Bezier curve of the time with four parameters.
class EaseBezierAction : public ActionEase {
public:
    static EaseBezierAction* create(ActionInterval* action);

    // The curve's values at 0, its two control values and its value at 1.
    void setBezierParamer(float p0, float p1, float p2, float p3);

    EaseBezierAction* clone() const override;
    EaseBezierAction* reverse() const override;
    void update(float time) override;

    EaseBezierAction() = default;

protected:
    float _p0 = 0.0f;
    float _p1 = 0.0f;
    float _p2 = 0.0f;
    float _p3 = 0.0f;
};

}  // namespace mg
