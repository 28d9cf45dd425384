#pragma once
#include "engine/2d/nodes/Scene.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {
class ActionInterval;
class CallFunc;
class NodeGrid;

// A scene that shows the change from an outgoing scene (the director's
// running scene when it is made) to an incoming one. Run by the director in
// place of the outgoing scene, it enters the incoming scene beside it, runs
// its actions on them for its duration, then has the director replace it by
// the incoming scene, which then finishes entering and is not entered again.
class TransitionScene : public Scene {
public:
    enum class Orientation { LEFT_OVER = 0, RIGHT_OVER = 1, UP_OVER = 0, DOWN_OVER = 1 };

    static TransitionScene* create(float duration, Scene* scene);

    // Undoes the actions' work on the incoming scene (shown, at the origin,
    // unscaled, unturned, opaque), hides the outgoing one and asks the
    // director to replace the transition by the incoming scene.
    void finish();
    void hideOutShowIn();

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }

    // Enters the incoming scene (unless the walk that reached the
    // transition is entering it: it holds the transition or one whose scenes
    // the walk came through), starts the outgoing one's exit
    // and the actions; the transition finishes after its duration.
    // The walks of this and the three below go on to the scenes below the
    // transition's level, counting the levels of the walks they were reached
    // by: a transition more than kMaxDepth levels down that way leaves its
    // scenes as they are (an assertion; the visit draws neither, silently).
    void onEnter() override;
    // Ends the outgoing scene's exit and undoes the actions' work on it; the
    // incoming scene finishes entering when the director hands over to it,
    // and exits otherwise.
    void onExit() override;
    // Cleans the outgoing scene up once it has left the director's stack;
    // once a cleanup pass.
    void cleanup() override;
    // The outgoing scene, the incoming one, then the transition's own children.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    // Refused (false) for no scene, the transition itself, the outgoing
    // scene, and while the transition runs.
    bool initWithDuration(float duration, Scene* scene);

protected:
    TransitionScene() = default;
    ~TransitionScene() override;

    template <class T>
    static T* make(float duration, Scene* scene) {
        return initAutoreleased(new T(), [&](T* transition) { return transition->initWithDuration(duration, scene); });
    }

    // Places the scenes and starts their actions; the base class does nothing.
    virtual void runActions() {}
    // An action that calls hideOutShowIn while the transition exists.
    CallFunc* hideOutShowInAction();
    // The transition's level in the walk under way: its level in its tree
    // below the levels of the walks that went from transitions to scenes.
    int walkLevel() const;
    // Whether scene holds this transition or one whose scenes the walks
    // under way came through.
    bool isEntering(const Scene* scene) const;
    // A node of the transition's own, in front of both scenes, that grid actions run on.
    NodeGrid* addGrid();
    // A grid of 12 rows with square tiles over the window.
    static Size tileGrid();

    Scene* _inScene = nullptr;   // retained
    Scene* _outScene = nullptr;  // retained
    float _duration = 0;
    unsigned long _cleanedPass = 0;
};

}  // namespace mg
