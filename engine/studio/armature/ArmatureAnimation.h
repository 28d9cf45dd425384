#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/WeakPtr.h"
#include "engine/studio/armature/AnimationData.h"
#include "engine/studio/armature/ProcessBase.h"

namespace mgstudio {
class Armature;
class Bone;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays the movements of an armature's animation data, frame by frame at 60
// frames a second times the speed scale, moving each bone by its tween. It
// reports movement starts, ends and loop ends, and the events of key frames
// reached, to its callbacks once the frame's step is done. The armature is
// weak.
class ArmatureAnimation : public ProcessBase {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;
    using FrameEventCallback = std::function<void(Bone*, const std::string&, int, int)>;

    static ArmatureAnimation* create(Armature* armature);
    ArmatureAnimation() = default;
    ~ArmatureAnimation() override;

    bool init(Armature* armature);

    void setAnimationData(AnimationData* animationData);
    AnimationData* getAnimationData() const { return _animationData; }
    ssize_t getMovementCount() const { return _animationData ? _animationData->getMovementCount() : 0; }
    // The movement playing, or "" when none is or it has ended.
    std::string getCurrentMovementID() const { return _playing || _paused ? _movementId : std::string(); }

    // loop: -1 as the movement says, 0 once, more: over and over. durationTo
    // is the blend in frames, which movements here do not use. An unknown
    // name plays nothing.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Each movement of the list once, in order; loop: the list over and over.
    void playWithNames(const std::vector<std::string>& names, int durationTo = -1, bool loop = true);
    void playWithIndexes(const std::vector<int>& indexes, int durationTo = -1, bool loop = true);
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    bool isPlaying() const { return _playing; }

    void update(float dt);

    void setMovementEventCallFunc(const MovementEventCallback& callback) { _movementEventCallback = callback; }
    void setFrameEventCallFunc(const FrameEventCallback& callback) { _frameEventCallback = callback; }

private:
    // A movement event (no bone) or a frame event, in the order they came.
    struct Event {
        bool movement;
        MovementEventType type;
        std::string name;
        mg::WeakPtr<Bone> bone;
        int originFrameIndex;
        int currentFrameIndex;
    };
    void queueMovementEvent(MovementEventType type) { _events.push_back({true, type, _movementId, nullptr, 0, 0}); }
    // Runs move on each bone of a retained copy of the armature's bones that
    // the movement moves: showing a display runs the enter and exit handlers
    // of display nodes, which may change the bones or drop the armature. A
    // bone that left the armature meanwhile is passed over.
    template <class Move>
    void eachMovedBone(Move move);
    void start(MovementData* movement, int loop);
    void setFrame(float frame);
    void queueFrameEvents(float from, float to);
    bool playNextOfList();
    void dispatchEvents();

    AnimationData* _animationData = nullptr;  // retained
    mg::WeakPtr<Armature> _armature;
    std::string _movementId;
    int _duration = 0;
    bool _loop = false;
    float _frame = 0;
    bool _playing = false;
    bool _paused = false;
    unsigned int _starts = 0;  // counts movements started, seen by updates in progress
    std::vector<std::string> _list;
    size_t _listIndex = 0;
    bool _listLoop = false;
    std::vector<Event> _events;
    MovementEventCallback _movementEventCallback;
    FrameEventCallback _frameEventCallback;
};

}  // namespace mgstudio
