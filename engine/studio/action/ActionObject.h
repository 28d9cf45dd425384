#pragma once
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/base/Vector.h"
#include "engine/runtime/SchedulerInUse.h"
#include "engine/studio/action/ActionNode.h"

namespace mgstudio {

// A named animation of action nodes. Playing runs every node's action and
// watches them each frame: when all have ended it plays again (loop) or ends
// and runs the callback given to play.
class ActionObject : public mg::Ref {
public:
    ActionObject() = default;
    ~ActionObject() override;

    void setName(const char* name) { _name = name ? name : ""; }
    const char* getName() const { return _name.c_str(); }
    void setLoop(bool loop) { _loop = loop; }
    bool getLoop() const { return _loop; }
    // Seconds per frame index; negative values read as 0.
    void setUnitTime(float unitTime);
    float getUnitTime() const { return _unitTime; }
    void setCurrentTime(float time) { _currentTime = time; }
    float getCurrentTime() const { return _currentTime; }
    float getTotalTime() const;
    bool isPlaying() const { return _playing; }

    void addActionNode(ActionNode* node);
    void removeActionNode(ActionNode* node);

    void play();
    // The callback (retained until the next play) runs when the object ends.
    void play(mg::CallFunc* func);
    void pause();
    void stop();
    // Sets every node to its state at that time.
    void updateToFrameByTime(float time);
    // The frame's watch: advances the time and ends or loops the object.
    void simulationActionUpdate(float dt);

private:
    void watch(bool on);

    std::string _name;
    bool _loop = false;
    float _unitTime = 0.1f;
    float _currentTime = 0;
    bool _playing = false;
    mg::Vector<ActionNode*> _nodes;
    mg::CallFunc* _callback = nullptr;  // retained
    mg::SchedulerInUse _scheduler;      // of the watch
};

}  // namespace mgstudio
