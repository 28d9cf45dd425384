#pragma once
#include "engine/actions/EaseElastic.h"

namespace mg {

// Overshoots the end and swings into it.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action);
    static EaseElasticOut* create(ActionInterval* action, float period);

    EaseElasticOut* clone() const override;
    EaseElastic* reverse() const override;
    void update(float time) override;

    EaseElasticOut() = default;
};

}  // namespace mg
