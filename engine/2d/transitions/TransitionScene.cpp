#include "engine/2d/transitions/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/2d/grids/NodeGrid.h"
#include "engine/2d/transitions/TransitionSceneDirectorTransitions.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Director.h"

namespace mg {

namespace {
// The director tells transitions apart through this, set wherever one can exist.
DirectorTransitions* directorTransitions() {
    static TransitionSceneDirectorTransitions* transitions = new TransitionSceneDirectorTransitions();
    return transitions;
}
[[maybe_unused]] const bool g_provided = (Provided<DirectorTransitions>::set(directorTransitions), true);

// Undoes what a transition's actions do to a scene.
void restore(Scene* scene) {
    scene->setVisible(true);
    scene->setPosition(Vec2::ZERO);
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    scene->setOpacity(255);
    scene->setAdditionalTransform(nullptr);
}

// The levels of the walk above the tree it walks now: from a transition a
// walk goes on to the transition's scenes, whose trees it walks below the
// transition's level.
int g_linkLevels = 0;
// The transitions whose scenes the walks under way are in, outermost first.
std::vector<const TransitionScene*> g_linkSteps;

// One step of a walk from a transition at level to its scenes, refused when
// the transition is more than Node::kMaxDepth levels deep.
class LinkStep {
public:
    LinkStep(const TransitionScene* from, int level) : _saved(g_linkLevels), _fits(level <= Node::kMaxDepth) {
        if (!_fits) return;
        g_linkLevels = level + 1;
        g_linkSteps.push_back(from);
    }
    ~LinkStep() {
        if (_fits) g_linkSteps.pop_back();
        g_linkLevels = _saved;
    }
    LinkStep(const LinkStep&) = delete;
    LinkStep& operator=(const LinkStep&) = delete;

    bool fits() const { return _fits; }
    // As fits, failing an assertion when refused: logged, as no script
    // error may break off the walk.
    bool reaches() const {
        LoggedAssertions logged;
        MG_ASSERT_RETURN(_fits, "a transition more than 1000 levels deep can't reach its scenes", false);
        return true;
    }

private:
    int _saved;
    bool _fits;
};

// Releases scene. A transition that this frees releases its own scenes once
// the release before has returned, not inside it: freeing a chain of
// transitions takes no more stack than freeing one.
std::vector<Scene*> g_toRelease;
bool g_releasing = false;
void releaseScene(Scene* scene) {
    if (!scene) return;
    g_toRelease.push_back(scene);
    if (g_releasing) return;  // the release under way goes on with it
    g_releasing = true;
    while (!g_toRelease.empty()) {
        Scene* next = g_toRelease.back();
        g_toRelease.pop_back();
        next->release();
    }
    g_releasing = false;
}
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) { return make<TransitionScene>(duration, scene); }

TransitionScene::~TransitionScene() {
    releaseScene(_inScene);
    releaseScene(_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr && scene != this, "Argument scene must be non-nil", false);
    MG_ASSERT_RETURN(!isRunning(), "A running transition cannot start again", false);
    if (!Scene::init()) return false;
    Scene* out = Director::getInstance()->getRunningScene();
    if (!out) out = Scene::create();
    MG_ASSERT_RETURN(scene != out, "Incoming scene must be different from the outgoing scene", false);
    RefHold hold(this);  // an old scene may be this transition's last owner
    scene->retain();
    out->retain();
    Scene* oldIn = _inScene;
    Scene* oldOut = _outScene;
    _inScene = scene;
    _outScene = out;
    releaseScene(oldIn);
    releaseScene(oldOut);
    _duration = duration;
    return true;
}

int TransitionScene::walkLevel() const { return g_linkLevels + levelsBelow(); }

bool TransitionScene::isEntering(const Scene* scene) const {
    if (levelsBelow(scene) < 0) return true;
    for (const TransitionScene* transition : g_linkSteps)
        if (transition->levelsBelow(scene) < 0) return true;
    return false;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    {
        LinkStep step(this, walkLevel());
        if (step.reaches()) {
            if (_outScene->isRunning()) _outScene->onExitTransitionDidStart();
            if (!_inScene->isRunning() && !isEntering(_inScene)) _inScene->onEnter();
        }
    }
    runActions();
    runAction(Sequence::createWithTwoActions(DelayTime::create(_duration), CallFunc::create([this] { finish(); })));
}

void TransitionScene::onExit() {
    Scene::onExit();
    LinkStep step(this, walkLevel());
    if ((_outScene->isRunning() || _inScene->isRunning()) && !step.reaches()) return;
    if (_outScene->isRunning()) _outScene->onExit();
    restore(_outScene);  // as it was, should it run again
    if (!_inScene->isRunning()) return;
    if (Director::getInstance()->isInSceneStack(_inScene)) {
        _inScene->onEnterTransitionDidFinish();
        return;
    }
    _inScene->onExitTransitionDidStart();
    _inScene->onExit();
    _inScene->cleanup();
}

void TransitionScene::cleanup() {
    RefHold hold(this);  // stopping the actions may drop the last reference
    CleanupPass pass;
    if (_cleanedPass == s_cleanupPass) return;  // reached again, maybe through an outgoing scene that holds it
    _cleanedPass = s_cleanupPass;
    Scene::cleanup();
    if (Director::getInstance()->isInSceneStack(_outScene)) return;
    LinkStep step(this, walkLevel());
    if (step.reaches()) _outScene->cleanup();
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    VisitPass pass;
    if (!claimVisit()) return;  // reached again, maybe through one of its scenes
    {
        LinkStep step(this, walkLevel());
        if (step.fits()) {  // not drawn past the depth, without a message each frame
            _outScene->visit(renderer, parentTransform, parentFlags);
            _inScene->visit(renderer, parentTransform, parentFlags);
        }
    }
    if (isVisible()) visitTree(renderer, parentTransform, parentFlags);
}

void TransitionScene::finish() {
    restore(_inScene);
    _outScene->setVisible(false);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::hideOutShowIn() {
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

CallFunc* TransitionScene::hideOutShowInAction() {
    WeakPtr<TransitionScene> self(this);
    return CallFunc::create([self] {
        if (TransitionScene* transition = self.get()) transition->hideOutShowIn();
    });
}

NodeGrid* TransitionScene::addGrid() {
    NodeGrid* grid = NodeGrid::create();
    grid->setContentSize(Director::getInstance()->getWinSize());
    addChild(grid, 1);
    return grid;
}

Size TransitionScene::tileGrid() {
    const Size win = Director::getInstance()->getWinSize();
    const float aspect = win.height > 0 ? win.width / win.height : 1.0f;
    return Size(std::min(std::max(std::round(12 * aspect), 1.0f), 1200.0f), 12);
}

}  // namespace mg
