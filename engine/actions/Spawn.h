#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/Vector.h"

namespace mg {

// Runs two actions at the same time; the shorter one is padded with a delay
// so that both end together. A longer list becomes a chain of pairs.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    Spawn() = default;
    ~Spawn() override;
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

protected:
    FiniteTimeAction* _one = nullptr;  // retained
    FiniteTimeAction* _two = nullptr;  // retained
};

}  // namespace mg
