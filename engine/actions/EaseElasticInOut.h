#pragma once
#include "engine/actions/EaseElastic.h"

namespace mg {

// Swings out of the start and into the end.
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action);
    static EaseElasticInOut* create(ActionInterval* action, float period);

    EaseElasticInOut* clone() const override;
    EaseElasticInOut* reverse() const override;
    void update(float time) override;

    EaseElasticInOut() = default;
};

}  // namespace mg
