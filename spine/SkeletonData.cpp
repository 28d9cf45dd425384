/*
 * Loads a skeleton JSON file into SkeletonData. Bone and slot names come from arrays of named
 * objects, and skin names from the keys of the skins object. Events with their defaults come from
 * the events object, and animations come last because each event key must name an event already
 * read. Malformed members are skipped or fall back to defaults; only a parse error or a root that
 * is not an object yields null.
 */
#include "spine/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FileUtils.h"

namespace spine {
namespace {

std::string text(const rapidjson::Value& object, const char* key) {
    const auto found = object.FindMember(key);
    // A missing or non-string member reads as an empty string.
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : "";
}

float number(const rapidjson::Value& object, const char* key, float fallback) {
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || !found->value.IsNumber()) return fallback;
    const float value = static_cast<float>(found->value.GetDouble());
    // NaN and infinite values give the fallback.
    return std::isfinite(value) ? value : fallback;
}

int integer(const rapidjson::Value& object, const char* key, int fallback) {
    const auto found = object.FindMember(key);
    // Only integers that fit an int count, so 2.5 gives the fallback.
    return found != object.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : fallback;
}

// The names of an array of {"name": ...} objects.
std::vector<std::string> names(const rapidjson::Value& root, const char* key) {
    std::vector<std::string> result;
    const auto found = root.FindMember(key);
    if (found == root.MemberEnd() || !found->value.IsArray()) return result;
    for (const auto& item : found->value.GetArray())
        if (item.IsObject()) result.push_back(text(item, "name"));
    return result;
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::load(const std::string& path, float scale) {
    const std::string json = mg::FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // A root that parses but is not an object, such as an array, is rejected.
    if (document.HasParseError() || !document.IsObject()) return nullptr;

    auto data = std::make_unique<SkeletonData>();
    data->scale = scale;
    data->bones = names(document, "bones");
    data->slots = names(document, "slots");
    const auto skins = document.FindMember("skins");
    if (skins != document.MemberEnd() && skins->value.IsObject())
        for (const auto& skin : skins->value.GetObject()) data->skins.push_back(skin.name.GetString());

    const auto events = document.FindMember("events");
    if (events != document.MemberEnd() && events->value.IsObject()) {
        for (const auto& event : events->value.GetObject()) {
            if (!event.value.IsObject()) continue;
            auto eventData = std::make_unique<EventData>();
            eventData->name = event.name.GetString();
            eventData->intValue = integer(event.value, "int", 0);
            eventData->floatValue = number(event.value, "float", 0.0f);
            // hasString is kept apart from stringValue so that an explicit empty string differs
            // from having no string.
            eventData->hasString = event.value.HasMember("string") && event.value["string"].IsString();
            eventData->stringValue = text(event.value, "string");
            data->events.push_back(std::move(eventData));
        }
    }

    const auto animations = document.FindMember("animations");
    if (animations != document.MemberEnd() && animations->value.IsObject()) {
        for (const auto& entry : animations->value.GetObject()) {
            if (!entry.value.IsObject()) continue;
            Animation animation;
            animation.name = entry.name.GetString();
            // A negative or missing duration becomes 0, and event keys may raise it further down.
            animation.duration = std::max(0.0f, number(entry.value, "duration", 0.0f));
            const auto keys = entry.value.FindMember("events");
            if (keys != entry.value.MemberEnd() && keys->value.IsArray()) {
                for (const auto& key : keys->value.GetArray()) {
                    // Keys are resolved against the events already loaded, so an unknown event
                    // name drops the key.
                    const EventData* eventData = key.IsObject() ? data->findEvent(text(key, "name")) : nullptr;
                    if (!eventData) continue;  // a key of an undeclared event
                    EventKey eventKey;
                    eventKey.data = eventData;
                    eventKey.time = std::max(0.0f, number(key, "time", 0.0f));
                    eventKey.intValue = integer(key, "int", eventData->intValue);
                    eventKey.floatValue = number(key, "float", eventData->floatValue);
                    eventKey.hasString = key.HasMember("string") && key["string"].IsString();
                    // A key without its own string takes the event's default string, and it has a
                    // string if either of them does.
                    eventKey.stringValue = eventKey.hasString ? text(key, "string") : eventData->stringValue;
                    eventKey.hasString = eventKey.hasString || eventData->hasString;
                    // A key past the stated duration extends it: a duration of 1.0 with a key at
                    // 1.5 becomes 1.5.
                    animation.duration = std::max(animation.duration, eventKey.time);
                    animation.events.push_back(eventKey);
                }
            }
            // Orders keys by time and keeps keys with equal times in file order.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
            data->animations.push_back(std::move(animation));
        }
    }
    return data;
}

// Searches by name in file order, so with duplicate names the first one wins.
const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const Animation& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& event : events)
        if (event->name == name) return event.get();
    return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

}  // namespace spine
