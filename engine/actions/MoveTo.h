/*
 * Declares MoveTo as a MoveBy whose offset is taken at start from a stored end position; the
 * overloads differ only in whether clone keeps z.
 */
#pragma once
#include "engine/actions/MoveBy.h"

namespace mg {

// Moves the target to a position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    static MoveTo* create(float duration, const Vec3& position);

    MoveTo* clone() const override;
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

    MoveTo() = default;
    bool initWithDuration(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec3& position);

protected:
    // The target position; z is 0 when created from a Vec2.
    Vec3 _endPosition;
};

}  // namespace mg
