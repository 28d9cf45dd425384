#include "engine/2d/transitions/TransitionScene.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Director.h"

namespace mg {

namespace {
// Undoes what a transition's actions do to a scene.
void restore(Scene* scene) {
    scene->setVisible(true);
    scene->setPosition(Vec2::ZERO);
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    scene->setOpacity(255);
    scene->setAdditionalTransform(nullptr);
}
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) { return make<TransitionScene>(duration, scene); }

TransitionScene::~TransitionScene() {
    MG_SAFE_RELEASE(_inScene);
    MG_SAFE_RELEASE(_outScene);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    MG_ASSERT_RETURN(scene != nullptr && scene != this, "Argument scene must be non-nil", false);
    MG_ASSERT_RETURN(!isRunning(), "A running transition cannot start again", false);
    if (!Scene::init()) return false;
    Scene* out = Director::getInstance()->getRunningScene();
    if (!out) out = Scene::create();
    MG_ASSERT_RETURN(scene != out, "Incoming scene must be different from the outgoing scene", false);
    scene->retain();
    out->retain();
    MG_SAFE_RELEASE(_inScene);
    MG_SAFE_RELEASE(_outScene);
    _inScene = scene;
    _outScene = out;
    _duration = duration;
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (_outScene->isRunning()) _outScene->onExitTransitionDidStart();
    if (!_inScene->isRunning()) _inScene->onEnter();
    runActions();
    runAction(Sequence::createWithTwoActions(DelayTime::create(_duration), CallFunc::create([this] { finish(); })));
}

void TransitionScene::onExit() {
    Scene::onExit();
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
    if (!Director::getInstance()->isInSceneStack(_outScene)) _outScene->cleanup();
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    VisitPass pass;
    if (!claimVisit()) return;  // reached again, maybe through one of its scenes
    _outScene->visit(renderer, parentTransform, parentFlags);
    _inScene->visit(renderer, parentTransform, parentFlags);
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
