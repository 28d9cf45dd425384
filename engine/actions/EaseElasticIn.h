#pragma once
#include "engine/actions/EaseElastic.h"

namespace mg {

// Swings with growing amplitude, then moves to the end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action);
    static EaseElasticIn* create(ActionInterval* action, float period);

    EaseElasticIn* clone() const override;
    EaseElastic* reverse() const override;
    void update(float time) override;

    EaseElasticIn() = default;
};

}  // namespace mg
