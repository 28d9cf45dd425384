#pragma once
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace mg {
class Animation;
class SpriteFrame;

// Plays an animation on a sprite target: each frame is shown from its share
// of the loop's time on, for the animation's number of loops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return _animation; }
    // Retains the new animation and releases the old one.
    void setAnimation(Animation* animation);
    // The index of the frame shown last.
    int getCurrentFrameIndex() const { return _currFrameIndex; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;

    Animate() = default;
    ~Animate() override;
    bool initWithAnimation(Animation* animation);

protected:
    std::vector<float> _splitTimes;
    int _nextFrame = 0;
    SpriteFrame* _origFrame = nullptr;  // retained
    int _currFrameIndex = 0;
    unsigned int _executedLoops = 0;
    Animation* _animation = nullptr;  // retained
};

}  // namespace mg
