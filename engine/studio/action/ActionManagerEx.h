#pragma once
#include <rapidjson/document.h>

#include <string>
#include <unordered_map>

#include "engine/actions/CallFunc.h"
#include "engine/base/Vector.h"
#include "engine/studio/action/ActionObject.h"

namespace mgstudio {

// The action objects of the layout files read, by file name and action name.
class ActionManagerEx : public mg::Ref {
public:
    static ActionManagerEx* getInstance();
    // Drops the instance; the next getInstance makes a new one.
    static void destroyInstance();
    ActionManagerEx() = default;
    ~ActionManagerEx() override;

    void addActionObject(const std::string& jsonName, ActionObject* action);
    // Reads the action objects of a layout's "animation" object, their nodes
    // found by action tag below root; the first fault is kept in error.
    void readActions(const std::string& jsonName, const rapidjson::Value& animation, mg::Node* root,
                     std::string& error);
    // Null when the file has no action of that name.
    ActionObject* getActionByName(const char* jsonName, const char* actionName) const;
    ActionObject* playActionByName(const char* jsonName, const char* actionName);
    ActionObject* playActionByName(const char* jsonName, const char* actionName, mg::CallFunc* func);
    ActionObject* stopActionByName(const char* jsonName, const char* actionName);
    // Stops and drops every action object.
    void releaseActions();

private:
    std::unordered_map<std::string, mg::Vector<ActionObject*>> _actions;
};

}  // namespace mgstudio
