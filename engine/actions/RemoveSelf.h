#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Removes the target from its parent, with or without cleaning it up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool isNeedCleanUp = true);

    void update(float time) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

    RemoveSelf() = default;
    bool init(bool isNeedCleanUp);
    bool isNeedCleanUp() const { return _isNeedCleanUp; }

protected:
    bool _isNeedCleanUp = true;
};

}  // namespace mg
