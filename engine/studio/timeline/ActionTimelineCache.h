#pragma once
#include <string>

#include "engine/base/Map.h"
#include "engine/studio/timeline/ActionTimeline.h"

namespace mgstudio {
namespace timeline {

// The action timelines of layout files, read once per file name and kept:
// "load" answers the kept action timeline, "create" a copy of it to run. Not
// reference counted: one instance for the program, never freed.
class ActionTimelineCache {
public:
    static ActionTimelineCache* getInstance();
    // Empties the cache. The instance stays valid (scripts hold it).
    static void destroyInstance();
    // A copy of the action timeline of the file.
    static ActionTimeline* createAction(const std::string& fileName);

    void init() { purge(); }
    void purge();
    void removeAction(const std::string& fileName);

    ActionTimeline* createActionFromJson(const std::string& fileName);
    ActionTimeline* loadAnimationActionWithFile(const std::string& fileName);
    // Reads content as the layout of fileName unless the cache holds that file already.
    ActionTimeline* loadAnimationActionWithContent(const std::string& fileName, const std::string& content);
    // There is no binary form: these log a line and answer null.
    ActionTimeline* createActionWithFlatBuffersFile(const std::string& fileName);
    ActionTimeline* loadAnimationActionWithFlatBuffersFile(const std::string& fileName);
    ActionTimeline* createActionWithFlatBuffersForSimulator(const std::string& fileName);

private:
    ActionTimelineCache() = default;

    mg::Map<std::string, ActionTimeline*> _actions;
};

}  // namespace timeline
}  // namespace mgstudio
