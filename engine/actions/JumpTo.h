/*
 * Declares a jump to an absolute position, built on JumpBy's hop and drift.
 */
#pragma once
#include "engine/actions/JumpBy.h"

namespace mg {

// Jumps the target to a position.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

    JumpTo() = default;
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

protected:
    // The destination; startWithTarget works out the offset from it each time the action starts.
    Vec2 _endPosition;
};

}  // namespace mg
