#pragma once
#include <memory>
#include <string>
#include <vector>

namespace spine {

// A named event with its default values.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    bool hasString = false;
};

// An event key of an animation: the time and the values it fires with.
struct EventKey {
    float time = 0.0f;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    bool hasString = false;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<EventKey> events;  // by time
};

// What a skeleton file holds: bone, slot and skin names, events and
// animations. The file is JSON:
//   {"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
//    "slots": [{"name": "body", "bone": "root"}],
//    "skins": {"default": {...}, "red": {...}},
//    "events": {"step": {"int": 1, "float": 0.5, "string": "left"}},
//    "animations": {"walk": {"duration": 1.0, "events": [{"time": 0.5, "name": "step", "int": 2}]}}}
// An event key's missing values are its event's defaults.
class SkeletonData {
public:
    // Null when the file cannot be read or is no skeleton.
    static std::unique_ptr<SkeletonData> load(const std::string& path, float scale);

    const Animation* findAnimation(const std::string& name) const;
    const EventData* findEvent(const std::string& name) const;
    bool hasSkin(const std::string& name) const;

    float scale = 1.0f;
    std::vector<std::string> bones;
    std::vector<std::string> slots;
    std::vector<std::string> skins;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<Animation> animations;
};

}  // namespace spine
