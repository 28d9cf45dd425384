#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace mg {

// Runs two actions one after the other; a longer list becomes a chain of
// pairs. The first action's share of the duration decides when the second
// starts.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    Sequence() = default;
    ~Sequence() override;
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

protected:
    FiniteTimeAction* _actions[2] = {nullptr, nullptr};  // retained
    float _split = 0.0f;
    int _last = -1;
};

}  // namespace mg
