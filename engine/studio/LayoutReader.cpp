/*
 * Turns layout JSON into engine objects: readNodeTree builds a node tree from the document's root
 * object, and readActionTimeline builds an action timeline, with timelines of typed frames, from
 * its "timeline" member. Every reader below writes the first problem into one error string shared
 * by all the JsonMembers on it and answers null, so the reader above stops too. The public entry
 * points then log that string with the source name. Each node is passed to the optional callback
 * before its children are read.
 */
#include "engine/studio/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/studio/JsonMembers.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineData.h"
#include "engine/studio/timeline/AlphaFrame.h"
#include "engine/studio/timeline/AnchorPointFrame.h"
#include "engine/studio/timeline/ColorFrame.h"
#include "engine/studio/timeline/EventFrame.h"
#include "engine/studio/timeline/InnerActionFrame.h"
#include "engine/studio/timeline/PositionFrame.h"
#include "engine/studio/timeline/RotationFrame.h"
#include "engine/studio/timeline/RotationSkewFrame.h"
#include "engine/studio/timeline/ScaleFrame.h"
#include "engine/studio/timeline/TextureFrame.h"
#include "engine/studio/timeline/Timeline.h"
#include "engine/studio/timeline/VisibleFrame.h"
#include "engine/studio/timeline/ZOrderFrame.h"

namespace mgstudio {
namespace {

using rapidjson::Value;
using namespace timeline;

// Nodes nest at most this deep.
constexpr int kMaxDepth = 64;

bool parse(rapidjson::Document& document, const std::string& text, const std::string& source) {
    // The iterative parser keeps its nesting on a heap stack, so a deeply nested text does not
    // exhaust the native stack; kMaxDepth limits only the node tree.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        mg::log("studio layout %s: not JSON: %s (at byte %zu)", source.c_str(),
                rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return false;
    }
    if (!document.IsObject()) {
        mg::log("studio layout %s: the layout must be an object", source.c_str());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- nodes

mg::Node* makeNode(const std::string& kind) {
    // Only these two class names make a node; any other gives null, and the caller sets the error.
    if (kind == "Node") return mg::Node::create();
    if (kind == "Sprite") return mg::Sprite::create();
    return nullptr;
}

mg::Node* readNode(const Value& json, int depth, const LayoutReader::NodeCallback& callback, std::string& error) {
    // The root is depth 0, so 65 levels are read, and a child at depth 65 is refused.
    if (depth > kMaxDepth) {
        error = "nodes nest deeper than " + std::to_string(kMaxDepth);
        return nullptr;
    }
    JsonMembers members(json, error);
    // A node without "class" is a plain Node.
    std::string kind = "Node";
    members.string("class", [&](std::string value) { kind = std::move(value); });
    // A "class" that is not a string stops here, before any node is made.
    if (!members.ok()) return nullptr;
    mg::Node* node = makeNode(kind);
    if (!node) {
        error = "no node class \"" + kind + "\"";
        return nullptr;
    }
    members.string("name", [&](const std::string& name) { node->setName(name); });
    members.integer("tag", [&](int tag) { node->setTag(tag); });
    // The action tag is kept in an ActionTimelineData set as the node's user object, not in the
    // node's tag.
    members.integer("actionTag", [&](int tag) { node->setUserObject(ActionTimelineData::create(tag)); });
    if (const Value* position = members.object("position")) {
        // The position's reader writes into the same error string, so a wrong x or y is caught by
        // members.ok below; a missing one keeps the coordinate of the default Vec2.
        JsonMembers xy(*position, error);
        mg::Vec2 point;
        xy.number("x", [&](float x) { point.x = x; });
        xy.number("y", [&](float y) { point.y = y; });
        node->setPosition(point);
    }
    const Value* children = members.array("children");
    // This one check stops on an error from any member from "name" through "children", since every
    // reader above shares the string.
    if (!members.ok()) return nullptr;
    // Calling back here, before the loop, is what puts parents ahead of their children; a node
    // whose child then fails has already been passed.
    if (callback) callback(node);
    if (children) {
        for (const Value& child : children->GetArray()) {
            if (!child.IsObject()) {
                error = "a child must be an object";
                return nullptr;
            }
            mg::Node* made = readNode(child, depth + 1, callback, error);
            // A failed child has already set the error; the null goes up through every parent.
            if (!made) return nullptr;
            node->addChild(made);
        }
    }
    return node;
}

// ---------------------------------------------------------------- frames

template <class Kind>
Kind* pairFrame(JsonMembers& m, const char* xKey, const char* yKey, void (Kind::*setX)(float), void (Kind::*setY)(float)) {
    // A missing key leaves the value that Kind::create gave; errors stay in m for readFrame to
    // check.
    Kind* frame = Kind::create();
    m.number(xKey, [&](float v) { (frame->*setX)(v); });
    m.number(yKey, [&](float v) { (frame->*setY)(v); });
    return frame;
}

Frame* readFrameOfType(const std::string& type, JsonMembers& m) {
    if (type == "Position") return pairFrame<PositionFrame>(m, "x", "y", &PositionFrame::setX, &PositionFrame::setY);
    if (type == "Scale")
        return pairFrame<ScaleFrame>(m, "scaleX", "scaleY", &ScaleFrame::setScaleX, &ScaleFrame::setScaleY);
    if (type == "Skew") return pairFrame<SkewFrame>(m, "skewX", "skewY", &SkewFrame::setSkewX, &SkewFrame::setSkewY);
    if (type == "RotationSkew")
        return pairFrame<RotationSkewFrame>(m, "skewX", "skewY", &RotationSkewFrame::setSkewX,
                                            &RotationSkewFrame::setSkewY);
    if (type == "AnchorPoint") {
        auto* frame = AnchorPointFrame::create();
        // Starting from the frame's own anchor keeps that coordinate when only x or y is given;
        // the same holds for the color below.
        mg::Vec2 point = frame->getAnchorPoint();
        m.number("x", [&](float x) { point.x = x; });
        m.number("y", [&](float y) { point.y = y; });
        frame->setAnchorPoint(point);
        return frame;
    }
    if (type == "Rotation") {
        auto* frame = RotationFrame::create();
        m.number("rotation", [&](float v) { frame->setRotation(v); });
        return frame;
    }
    if (type == "Visible") {
        auto* frame = VisibleFrame::create();
        m.boolean("visible", [&](bool v) { frame->setVisible(v); });
        return frame;
    }
    if (type == "Texture") {
        auto* frame = TextureFrame::create();
        m.string("texture", [&](const std::string& v) { frame->setTextureName(v); });
        return frame;
    }
    if (type == "Color") {
        auto* frame = ColorFrame::create();
        mg::Color3B color = frame->getColor();
        m.byte("r", [&](uint8_t v) { color.r = v; });
        m.byte("g", [&](uint8_t v) { color.g = v; });
        m.byte("b", [&](uint8_t v) { color.b = v; });
        frame->setColor(color);
        return frame;
    }
    if (type == "Alpha") {
        auto* frame = AlphaFrame::create();
        m.byte("alpha", [&](uint8_t v) { frame->setAlpha(v); });
        return frame;
    }
    if (type == "Event") {
        auto* frame = EventFrame::create();
        m.string("event", [&](const std::string& v) { frame->setEvent(v); });
        return frame;
    }
    if (type == "ZOrder") {
        auto* frame = ZOrderFrame::create();
        m.integer("zOrder", [&](int v) { frame->setZOrder(v); });
        return frame;
    }
    if (type == "InnerAction") {
        auto* frame = InnerActionFrame::create();
        m.integer("innerActionType", [&](int v) { frame->setInnerActionType(static_cast<InnerActionType>(v)); });
        m.integer("startFrameIndex", [&](int v) { frame->setStartFrameIndex(v); });
        m.integer("endFrameIndex", [&](int v) { frame->setEndFrameIndex(v); });
        m.integer("singleFrameIndex", [&](int v) { frame->setSingleFrameIndex(v); });
        // A present "animationName" also turns on entering by name; without it the flag stays as
        // create left it.
        m.string("animationName", [&](const std::string& v) {
            frame->setAnimationName(v);
            frame->setEnterWithName(true);
        });
        return frame;
    }
    // Unknown types give null, and readFrame turns that into the error.
    return nullptr;
}

Frame* readFrame(const Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "a frame must be an object";
        return nullptr;
    }
    JsonMembers m(json, error);
    std::string type;
    // A frame without "type" reaches readFrameOfType with no name and is refused as an unknown
    // type.
    m.string("type", [&](std::string value) { type = std::move(value); });
    if (!m.ok()) return nullptr;
    Frame* frame = readFrameOfType(type, m);
    if (!frame) {
        error = "no frame type \"" + type + "\"";
        return nullptr;
    }
    // frameIndex must be a non-negative integer: -1 or 2.5 sets the error.
    m.unsignedInteger("frameIndex", [&](unsigned int index) { frame->setFrameIndex(index); });
    m.boolean("tween", [&](bool tween) { frame->setTween(tween); });
    // This also catches errors from the type's own members, not only from these two.
    return m.ok() ? frame : nullptr;
}

// ---------------------------------------------------------------- timelines

Timeline* readTimeline(const Value& json, std::string& error) {
    if (!json.IsObject()) {
        error = "a timeline must be an object";
        return nullptr;
    }
    JsonMembers m(json, error);
    Timeline* timeline = Timeline::create();
    m.integer("actionTag", [&](int tag) { timeline->setActionTag(tag); });
    // Frames are added in file order; a bad frame returns null at once, with its error already
    // set.
    if (const Value* frames = m.array("frames")) {
        for (const Value& item : frames->GetArray()) {
            Frame* frame = readFrame(item, error);
            if (!frame) return nullptr;
            timeline->addFrame(frame);
        }
    }
    return m.ok() ? timeline : nullptr;
}

ActionTimeline* readAction(const Value& json, std::string& error) {
    JsonMembers m(json, error);
    ActionTimeline* action = ActionTimeline::create();
    // A negative duration writes the error directly. Since m reads that same string, speed,
    // animations and timelines are then skipped and the final check answers null. For -5, no
    // duration is set and the error is "duration" must not be negative.
    m.integer("duration", [&](int duration) {
        if (duration >= 0)
            action->setDuration(duration);
        else
            error = "\"duration\" must not be negative";
    });
    m.number("speed", [&](float speed) { action->setTimeSpeed(speed); });
    if (const Value* infos = m.array("animations")) {
        for (const Value& item : infos->GetArray()) {
            if (!item.IsObject()) {
                error = "an animation must be an object";
                return nullptr;
            }
            JsonMembers im(item, error);
            AnimationInfo info;
            im.string("name", [&](std::string name) { info.name = std::move(name); });
            im.integer("startIndex", [&](int index) { info.startIndex = index; });
            im.integer("endIndex", [&](int index) { info.endIndex = index; });
            // A wrong member of one animation stops the whole action here.
            if (!im.ok()) return nullptr;
            action->addAnimationInfo(info);
        }
    }
    if (const Value* timelines = m.array("timelines")) {
        for (const Value& item : timelines->GetArray()) {
            Timeline* timeline = readTimeline(item, error);
            if (!timeline) return nullptr;
            action->addTimeline(timeline);
        }
    }
    return m.ok() ? action : nullptr;
}

}  // namespace

mg::Node* LayoutReader::readNodeTree(const std::string& text, const std::string& source, const NodeCallback& callback) {
    rapidjson::Document document;
    if (!parse(document, text, source)) return nullptr;
    std::string error;
    // The document's root object is the root node, at depth 0.
    mg::Node* node = readNode(document, 0, callback, error);
    if (!node) mg::log("studio layout %s: %s", source.c_str(), error.c_str());
    return node;
}

timeline::ActionTimeline* LayoutReader::readActionTimeline(const std::string& text, const std::string& source) {
    rapidjson::Document document;
    if (!parse(document, text, source)) return nullptr;
    std::string error;
    JsonMembers members(document, error);
    // An absent "timeline" gives an empty action. One that is not an object sets the error, so
    // action stays null and the error is logged.
    const Value* json = members.object("timeline");
    ActionTimeline* action = nullptr;
    if (members.ok()) action = json ? readAction(*json, error) : ActionTimeline::create();
    if (!action) mg::log("studio layout %s: %s", source.c_str(), error.c_str());
    return action;
}

bool LayoutReader::readFile(const std::string& fileName, std::string* text) {
    auto* files = mg::FileUtils::getInstance();
    // The name is resolved through the search paths first; an empty name is refused even if
    // resolving it finds something.
    const std::string path = files->fullPathForFilename(fileName);
    if (fileName.empty() || !files->isFileExist(path)) {
        mg::log("studio layout %s: no such file", fileName.c_str());
        return false;
    }
    *text = files->getStringFromFile(path);
    return true;
}

bool LayoutReader::isBinary(const std::string& fileName) {
    // The suffix test is case-sensitive: "a.CSB" is read as JSON.
    return fileName.size() >= 4 && fileName.compare(fileName.size() - 4, 4, ".csb") == 0;
}

// std::nullptr_t converts to any pointer type, so callers can return this call as their Node* or
// other pointer result.
std::nullptr_t LayoutReader::refuseBinary(const std::string& fileName) {
    mg::log("studio layout %s: there is no FlatBuffers reader", fileName.c_str());
    return nullptr;
}

}  // namespace mgstudio
