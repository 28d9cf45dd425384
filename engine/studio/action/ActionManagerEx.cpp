#include "engine/studio/action/ActionManagerEx.h"

#include <cstring>

namespace mgstudio {
namespace {

ActionManagerEx* instance = nullptr;

}  // namespace

ActionManagerEx* ActionManagerEx::getInstance() {
    if (!instance) instance = new ActionManagerEx();
    return instance;
}

void ActionManagerEx::destroyInstance() {
    ActionManagerEx* old = instance;
    instance = nullptr;
    if (old) old->release();
}

ActionManagerEx::~ActionManagerEx() {
    releaseActions();
    if (instance == this) instance = nullptr;
}

void ActionManagerEx::addActionObject(const std::string& jsonName, ActionObject* action) {
    if (action) _actions[jsonName].pushBack(action);
}

ActionObject* ActionManagerEx::getActionByName(const char* jsonName, const char* actionName) const {
    if (!jsonName || !actionName) return nullptr;
    auto it = _actions.find(jsonName);
    if (it == _actions.end()) return nullptr;
    for (ActionObject* action : it->second)
        if (std::strcmp(action->getName(), actionName) == 0) return action;
    return nullptr;
}

ActionObject* ActionManagerEx::playActionByName(const char* jsonName, const char* actionName) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->play();
    return action;
}

ActionObject* ActionManagerEx::playActionByName(const char* jsonName, const char* actionName, mg::CallFunc* func) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->play(func);
    return action;
}

ActionObject* ActionManagerEx::stopActionByName(const char* jsonName, const char* actionName) {
    ActionObject* action = getActionByName(jsonName, actionName);
    if (action) action->stop();
    return action;
}

void ActionManagerEx::releaseActions() {
    for (auto& entry : _actions)
        for (ActionObject* action : entry.second) action->stop();
    _actions.clear();
}

}  // namespace mgstudio
