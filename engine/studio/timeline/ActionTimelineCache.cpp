/*
 * Builds and caches the action timelines of layout files, one per file name, in a single
 * process-wide instance. The load methods return the cached object, reading the file or given
 * content only on a miss. createAction and createActionFromJson return a clone, so the cached
 * original is never run. Binary files are sent to LayoutReader::refuseBinary rather than parsed.
 */
#include "engine/studio/timeline/ActionTimelineCache.h"

#include "engine/studio/LayoutReader.h"
#include "engine/studio/timeline/ActionTimeline.h"

namespace mgstudio {
namespace timeline {

ActionTimelineCache* ActionTimelineCache::getInstance() {
    // Created on first use and never deleted, so the pointer stays valid for the whole program.
    static auto* instance = new ActionTimelineCache();
    return instance;
}

// Clears the cached actions but keeps the instance.
void ActionTimelineCache::destroyInstance() { getInstance()->purge(); }

ActionTimeline* ActionTimelineCache::createAction(const std::string& fileName) {
    // Chooses the reader by what LayoutReader::isBinary says about the file name, not by its
    // content.
    return LayoutReader::isBinary(fileName) ? getInstance()->createActionWithFlatBuffersFile(fileName)
                  : getInstance()->createActionFromJson(fileName);
}

void ActionTimelineCache::purge() { _actions.clear(); }

void ActionTimelineCache::removeAction(const std::string& fileName) { _actions.erase(fileName); }

ActionTimeline* ActionTimelineCache::createActionFromJson(const std::string& fileName) {
    ActionTimeline* action = loadAnimationActionWithFile(fileName);
    // Hands out a clone so running or changing it never alters the cached copy; a failed load
    // gives null.
    return action ? action->clone() : nullptr;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithFile(const std::string& fileName) {
    // A hit skips the file read entirely.
    if (ActionTimeline* action = _actions.at(fileName)) return action;
    std::string text;
    return LayoutReader::readFile(fileName, &text) ? loadAnimationActionWithContent(fileName, text) : nullptr;
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithContent(const std::string& fileName,
                                                                    const std::string& content) {
    // A file name already cached wins: the given content is ignored.
    if (ActionTimeline* action = _actions.at(fileName)) return action;
    ActionTimeline* action = LayoutReader::readActionTimeline(content, fileName);
    // A failed read caches nothing, so a later call tries again.
    if (action) _actions.insert(fileName, action);
    return action;
}

ActionTimeline* ActionTimelineCache::createActionWithFlatBuffersFile(const std::string& fileName) {
    return LayoutReader::refuseBinary(fileName);
}

ActionTimeline* ActionTimelineCache::loadAnimationActionWithFlatBuffersFile(const std::string& fileName) {
    return LayoutReader::refuseBinary(fileName);
}

ActionTimeline* ActionTimelineCache::createActionWithFlatBuffersForSimulator(const std::string& fileName) {
    return LayoutReader::refuseBinary(fileName);
}

}  // namespace timeline
}  // namespace mgstudio
