#pragma once
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace mg {

// The old notification center, as far as scripts use it: one script handler
// id per notification name.
class __NotificationCenter : public Ref {
public:
    static __NotificationCenter* getInstance() {
        static auto* center = new __NotificationCenter();
        return center;
    }

    void registerScriptObserver(const std::string& name, int handler) { _scriptHandlers[name] = handler; }
    void unregisterScriptObserver(const std::string& name) { _scriptHandlers.erase(name); }
    // 0 when no script observes the name.
    int getObserverHandlerByName(const std::string& name) const {
        auto it = _scriptHandlers.find(name);
        return it == _scriptHandlers.end() ? 0 : it->second;
    }

private:
    std::unordered_map<std::string, int> _scriptHandlers;
};

}  // namespace mg
