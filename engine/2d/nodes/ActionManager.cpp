/*
 * Keeps one Element per target; elements are found through _byTarget and stepped in _elements
 * order. addAction files an element and retains both target and action. update steps each unpaused
 * action and removes the finished ones through removeSlot. While _updating is non-zero, a removal
 * only nulls its slot, so the indexes of loops in progress stay valid. When the count falls back
 * to zero, or when a removal happens outside an update, purge compacts the slots and lets go of
 * targets left without actions. Objects the manager lets go are autoreleased, not released.
 */
#include "engine/2d/nodes/ActionManager.h"

#include <algorithm>

#include "engine/2d/nodes/Action.h"
#include "engine/2d/nodes/ActionManagerDirectorActions.h"
#include "engine/2d/nodes/Node.h"
#include "engine/base/LoggedAssertions.h"
#include "engine/base/Macros.h"
#include "engine/base/Provided.h"
#include "engine/base/RefHold.h"

namespace mg {
namespace {

// The director makes its default action manager and drives action managers
// through this, set wherever one can exist.
DirectorActions* directorActions() {
    // Created on the first call and never deleted.
    static ActionManagerDirectorActions* actions = new ActionManagerDirectorActions();
    return actions;
}
// Registers the provider during static initialisation; the bool exists only so the call runs.
[[maybe_unused]] const bool g_provided = (Provided<DirectorActions>::set(directorActions), true);

}  // namespace

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!");
    MG_ASSERT_RETURN(target != nullptr, "target can't be nullptr!");
    Element* element = find(target);
    MG_ASSERT_RETURN(!element || std::find(element->actions.begin(), element->actions.end(), action) ==
                                     element->actions.end(),
                     "action already be added!");
    if (!action->canRunOn(target)) return;
    // A new element takes the paused flag given here; an existing element keeps its own flag.
    if (!element) {
        _elements.push_back(std::make_unique<Element>(Element{target, {}, paused}));
        element = _elements.back().get();
        _byTarget[target] = element;
        target->retain();
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Element* element, size_t index) {
    Action* action = element->actions[index];
    // During update the slot is nulled, not erased, so the update loop's index i still refers to
    // the same slot.
    if (_updating)
        element->actions[index] = nullptr;
    else
        element->actions.erase(element->actions.begin() + static_cast<long>(index));
    // Autorelease keeps the action alive until the pool drains, so a caller still inside its step
    // or stop is not left holding a freed object.
    action->autorelease();
}

template <class Pred>
void ActionManager::removeWhere(Node* target, Pred pred, bool firstOnly) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size();) {
        Action* action = element->actions[i];
        if (action && pred(action)) {
            removeSlot(element, i);
            if (firstOnly) break;
            // Outside update, the erase shifted the next action into index i, so i is not
            // advanced. While updating, the slot was only nulled and i moves on.
            if (!_updating) continue;
        }
        ++i;
    }
    if (!_updating) purge();
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < _elements.size();) {
        size_t before = _elements.size();
        removeAllActionsFromTarget(_elements[i]->target);
        // Outside update, the removal purges the element, so the same index now holds the next
        // target. While updating the element stays, so i must advance. Example: with three targets
        // and no update running, i stays 0 three times until _elements is empty.
        if (_elements.size() == before) ++i;  // kept while updating
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    removeWhere(target, [](Action*) { return true; }, false);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The original target is used because stop clears getTarget.
    Node* target = action->getOriginalTarget();
    removeWhere(target, [action](Action* a) { return a == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag value!");
    removeWhere(target, [tag, target](Action* a) { return a->getTag() == tag && a->getOriginalTarget() == target; },
                true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag value!");
    removeWhere(target, [tag, target](Action* a) { return a->getTag() == tag && a->getOriginalTarget() == target; },
                false);
}

void ActionManager::removeActionsByFlags(unsigned int flags, Node* target) {
    // A zero mask matches no action, so the call does nothing.
    if (flags == 0) return;
    removeWhere(target, [flags](Action* a) { return (a->getFlags() & flags) != 0; }, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag value!", nullptr);
    if (Element* element = find(target))
        for (Action* action : element->actions)
            if (action && action->getTag() == tag) return action;
    return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    // Null slots are removals waiting for purge, so they are not counted.
    return std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; });
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

Vector<Node*> ActionManager::pauseAllRunningActions() {
    Vector<Node*> paused;
    for (auto& element : _elements) {
        if (!element->paused) {
            element->paused = true;
            paused.pushBack(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targetsToResume) {
    for (Node* target : targetsToResume) resumeTarget(target);
}

void ActionManager::update(float dt) {
    RefHold holdManager(this);  // a step may drop the last node that holds this manager
    struct Updating {
        ActionManager* manager;
        explicit Updating(ActionManager* m) : manager(m) { ++manager->_updating; }
        // Also when a script error unwinds a step.
        ~Updating() {
            LoggedAssertions logged;  // no script error may leave a destructor
            if (--manager->_updating == 0) manager->purge();
        }
    } updating(this);
    // The loops use indexes that are rechecked against size each time. A step may add targets or
    // actions, and those are stepped in the same frame.
    for (size_t e = 0; e < _elements.size(); ++e) {
        Element* element = _elements[e].get();
        if (element->paused) continue;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            RefHold hold(action);  // the step may remove it
            action->step(dt);
            // The slot check skips an action that the step itself removed, so it is not stopped or
            // released a second time.
            if (element->actions[i] == action && (action->isDone() || action->hasLostTarget())) {
                action->stop();
                removeSlot(element, i);
            }
        }
    }
}

void ActionManager::purge() {
    for (auto it = _elements.begin(); it != _elements.end();) {
        auto& actions = (*it)->actions;
        // Drops the null slots left by removals made during update.
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            Node* target = (*it)->target;
            _byTarget.erase(target);
            it = _elements.erase(it);
            // This balances the retain in addAction; autorelease keeps the target alive until the
            // pool drains.
            target->autorelease();
        } else {
            ++it;
        }
    }
}

}  // namespace mg
