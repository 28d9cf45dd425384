/*
 * Builds a node graph from a JSON document parsed with rapidjson and hands its sequences and
 * keyframes to an animation manager. Sequences are read first so that node keyframes, chains and
 * the auto-play entry can name them. readNode then builds nodes recursively through the loader
 * library, applies properties scaled by the process-wide resolution scale, and records outlets and
 * callbacks either with the reader, for the owner, or with the manager, for the document. The
 * manager becomes the root's user object, the reader keeps the root and manager, and any auto-play
 * sequence starts at once.
 */
#include "engine/builder/MGBReader.h"

#include <rapidjson/document.h>

#include <map>

#include "engine/2d/labels/Label.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"

namespace mgbuilder {

namespace {

// Shared by every reader; applyProperties scales only position and content size by it.
float g_resolutionScale = 1.0f;
// Deeper graphs are refused rather than read by ever deeper recursion.
constexpr int kMaxDepth = 64;

using Json = rapidjson::Value;

// A single value may be a bare number or a one-element array; otherwise the array must hold
// exactly count numbers. On false, out may already be partly written.
bool numbers(const Json& object, const char* key, size_t count, float* out) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd()) return false;
    const Json& value = member->value;
    if (count == 1 && value.IsNumber()) {
        out[0] = value.GetFloat();
        return true;
    }
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!value[i].IsNumber()) return false;
        out[i] = value[i].GetFloat();
    }
    return true;
}

// Empty when the key is missing or not a string.
std::string text(const Json& object, const char* key) {
    auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

// False unless the key holds the boolean true.
bool flag(const Json& object, const char* key) {
    auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

// What one read builds, beside the reader's own lists.
struct Read {
    MGBReader* reader;
    MGBAnimationManager* manager;
    // May be null; owner outlets and callbacks are then dropped.
    mg::Ref* owner;
    // Sequence names to ids; with duplicate names the later sequence wins.
    std::map<std::string, int> sequenceIds;
};

void applyProperties(const Json& json, mg::Node* node) {
    const float scale = MGBReader::getResolutionScale();
    float v[2];
    // With scale 2, a position of [10, 20] becomes (20, 40); anchor, scale and rotation stay
    // unscaled.
    if (numbers(json, "position", 2, v)) node->setPosition(v[0] * scale, v[1] * scale);
    if (numbers(json, "contentSize", 2, v)) node->setContentSize(mg::Size(v[0] * scale, v[1] * scale));
    if (numbers(json, "anchorPoint", 2, v)) node->setAnchorPoint(mg::Vec2(v[0], v[1]));
    if (numbers(json, "scale", 1, v)) node->setScale(v[0]);
    if (numbers(json, "rotation", 1, v)) node->setRotation(v[0]);
    // Clamped before the cast: 300 gives 255, -5 gives 0.
    if (numbers(json, "opacity", 1, v)) node->setOpacity(static_cast<uint8_t>(v[0] < 0 ? 0 : v[0] > 255 ? 255 : v[0]));
    // Truncated toward zero: 3.7 gives tag 3.
    if (numbers(json, "tag", 1, v)) node->setTag(static_cast<int>(v[0]));
    // A visible key that is not a boolean hides the node, since flag then gives false.
    if (json.HasMember("visible")) node->setVisible(flag(json, "visible"));
    // Always set, so a node without a name gets the empty one; labels likewise get empty text.
    node->setName(text(json, "name"));
    if (auto* label = dynamic_cast<mg::Label*>(node)) label->setString(text(json, "text"));
}

void readOutletAndCallback(const Json& json, mg::Node* node, Read& read) {
    auto outlet = json.FindMember("outlet");
    if (outlet != json.MemberEnd() && outlet->value.IsObject()) {
        const std::string name = text(outlet->value, "name");
        // Owner outlets go to the reader, and only when there is an owner; the others go to the
        // manager.
        if (flag(outlet->value, "owner")) {
            if (read.owner) {
                read.reader->addOwnerOutletName(name);
                read.reader->addOwnerOutletNode(node);
            }
        } else {
            read.manager->addDocumentOutletName(name);
            read.manager->addDocumentOutletNode(node);
        }
    }
    auto callback = json.FindMember("callback");
    if (callback != json.MemberEnd() && callback->value.IsObject()) {
        const Json& c = callback->value;
        float events = 0;
        numbers(c, "events", 1, &events);
        // Masks outside 0..65535, NaN among them, become 0: 70000 gives 0.
        const int mask = events >= 0 && events < 65536 ? static_cast<int>(events) : 0;
        if (flag(c, "owner")) {
            if (read.owner) read.reader->addOwnerCallbackNode(node, text(c, "name"), mask);
        } else {
            read.manager->addDocumentCallbackNode(node);
            read.manager->addDocumentCallbackName(text(c, "name"));
            read.manager->addDocumentCallbackControlEvents(mask);
        }
    }
}

void readKeyframes(const Json& json, mg::Node* node, Read& read) {
    auto keyframes = json.FindMember("keyframes");
    if (keyframes == json.MemberEnd() || !keyframes->value.IsObject()) return;
    for (const auto& sequence : keyframes->value.GetObject()) {
        // Only names registered by readSequences count, which is why sequences are read before
        // nodes.
        auto id = read.sequenceIds.find(sequence.name.GetString());
        if (id == read.sequenceIds.end() || !sequence.value.IsObject()) continue;
        for (const auto& property : sequence.value.GetObject()) {
            if (!property.value.IsArray()) continue;
            // Made with one reference; the manager retains it through addNodeKeyframes and the
            // release below leaves the manager as owner. A property whose keyframes were all
            // skipped is still added, and later makes no action.
            auto* channel = new MGBSequenceProperty(property.name.GetString());
            for (const auto& keyframe : property.value.GetArray()) {
                // A keyframe is [time, value] or [time, x, y], all numbers; any other shape is
                // skipped.
                if (!keyframe.IsArray() || keyframe.Size() < 2 || keyframe.Size() > 3) continue;
                MGBSequenceProperty::Keyframe k;
                bool ok = true;
                for (const auto& number : keyframe.GetArray()) ok = ok && number.IsNumber();
                if (!ok) continue;
                k.time = keyframe[0].GetFloat();
                // [1.5, 10, 20] gives time 1.5 and value {10, 20}.
                for (rapidjson::SizeType i = 1; i < keyframe.Size(); ++i) k.value.push_back(keyframe[i].GetFloat());
                channel->getKeyframes().push_back(k);
            }
            read.manager->addNodeKeyframes(node, id->second, channel);
            channel->release();
        }
    }
}

mg::Node* readNode(const Json& json, Read& read, NodeLoaderLibrary* library, int depth) {
    // Depth counts from 0 at the root, so at most 65 levels are read.
    if (!json.IsObject() || depth > kMaxDepth) return nullptr;
    mg::Node* node = library->createNode(text(json, "class"));
    if (!node) {
        mg::log("builder: no node class \"%s\"", text(json, "class").c_str());
        return nullptr;
    }
    applyProperties(json, node);
    readOutletAndCallback(json, node, read);
    readKeyframes(json, node, read);
    auto children = json.FindMember("children");
    if (children != json.MemberEnd() && children->value.IsArray()) {
        for (const auto& child : children->value.GetArray()) {
            mg::Node* made = readNode(child, read, library, depth + 1);
            // One child that fails makes the whole graph fail.
            if (!made) return nullptr;
            node->addChild(made);
        }
    }
    return node;
}

void readSequences(const Json& document, Read& read) {
    auto sequences = document.FindMember("sequences");
    if (sequences == document.MemberEnd() || !sequences->value.IsArray()) return;
    mg::Vector<MGBSequence*> list;
    for (const auto& json : sequences->value.GetArray()) {
        if (!json.IsObject()) continue;
        float duration = 0;
        numbers(json, "duration", 1, &duration);
        // Ids are positions in list, from 0, counting only object entries.
        const int id = static_cast<int>(list.size());
        // Missing, negative, NaN or huge durations become 0.
        auto* sequence = new MGBSequence(text(json, "name"), id, duration >= 0 && duration < 1e6f ? duration : 0);
        read.sequenceIds[sequence->getName()] = id;
        auto callbacks = json.FindMember("callbacks");
        if (callbacks != json.MemberEnd() && callbacks->value.IsArray()) {
            for (const auto& c : callbacks->value.GetArray()) {
                if (!c.IsObject()) continue;
                MGBSequenceProperty::Keyframe keyframe;
                // A callback without a time keeps the Keyframe's default time.
                numbers(c, "time", 1, &keyframe.time);
                keyframe.callback = text(c, "name");
                // Owner callbacks are channel 2 and document callbacks channel 1, matching the key
                // the manager looks up in its CallFuncs.
                keyframe.channel = flag(c, "owner") ? 2 : 1;
                sequence->getCallbackChannel()->getKeyframes().push_back(keyframe);
                read.manager->addKeyframeCallback(std::to_string(keyframe.channel) + ":" + keyframe.callback);
            }
        }
        list.pushBack(sequence);
        // The list now holds the only reference the reader took.
        sequence->release();
    }
    // Chains and the auto-play sequence name sequences read above.
    rapidjson::SizeType index = 0;
    // A second pass, skipping non-objects exactly as the first, so index lines up with list and a
    // chain may name a sequence read after it.
    for (const auto& json : sequences->value.GetArray()) {
        if (!json.IsObject()) continue;
        auto next = read.sequenceIds.find(text(json, "next"));
        if (next != read.sequenceIds.end()) list.at(index)->setChainedSequenceId(next->second);
        ++index;
    }
    // setSequences copies the Vector, retaining each sequence.
    read.manager->setSequences(list);
    // A missing or unknown auto-play name gives -1, and nothing starts.
    auto autoPlay = read.sequenceIds.find(text(document, "autoPlaySequence"));
    read.manager->setAutoPlaySequenceId(autoPlay != read.sequenceIds.end() ? autoPlay->second : -1);
}

}  // namespace

void MGBReader::setResolutionScale(float scale) {
    // Scales outside (0, 1e6), NaN included, are ignored and the old scale stays.
    if (scale > 0 && scale < 1e6f) g_resolutionScale = scale;
}

float MGBReader::getResolutionScale() { return g_resolutionScale; }

MGBReader::MGBReader() : MGBReader(NodeLoaderLibrary::getInstance()) {}

// Shares the other reader's library and root path; a null reader gives the shared library and no
// root path.
MGBReader::MGBReader(MGBReader* reader) : MGBReader(reader ? reader->_library : NodeLoaderLibrary::getInstance()) {
    if (reader) _rootPath = reader->_rootPath;
}

MGBReader::MGBReader(NodeLoaderLibrary* library, MGBMemberVariableAssigner*, MGBSelectorResolver*,
                     NodeLoaderListener*)
    : _library(library ? library : NodeLoaderLibrary::getInstance()), _animationManager(new MGBAnimationManager()) {
    // Matched by the release in the destructor.
    _library->retain();
}

MGBReader::~MGBReader() {
    _library->release();
    MG_SAFE_RELEASE(_animationManager);
}

void MGBReader::setAnimationManager(MGBAnimationManager* manager) {
    // Last: the old manager may keep this reader's last owner among its objects.
    mg::replaceRetained(_animationManager, manager);
}

void MGBReader::addOwnerOutletNode(mg::Node* node) {
    if (node) _ownerOutletNodes.pushBack(node);
}

void MGBReader::addOwnerCallbackNode(mg::Node* node, const std::string& name, int events) {
    if (!node) return;
    _ownerCallbackNodes.pushBack(node);
    _ownerCallbackNames.push_back(mg::Value(name));
    _ownerCallbackEvents.push_back(mg::Value(events));
}

void MGBReader::addDocumentCallbackControlEvents(int eventType) {
    if (_animationManager) _animationManager->addDocumentCallbackControlEvents(eventType);
}

bool MGBReader::readCallbackKeyframesForSeq(MGBSequence* sequence) { return sequence != nullptr; }

bool MGBReader::readSoundKeyframesForSeq(MGBSequence* sequence) { return sequence != nullptr; }

mg::Node* MGBReader::readNodeGraphFromFile(const char* fileName, mg::Ref* owner) {
    // The window size stands as the parent size.
    return readNodeGraphFromFile(fileName, owner, mg::Director::getInstance()->getWinSize());
}

mg::Node* MGBReader::readNodeGraphFromFile(const char* fileName, mg::Ref* owner, const mg::Size& parentSize) {
    if (!fileName || !*fileName) return nullptr;
    mg::FileUtils* files = mg::FileUtils::getInstance();
    std::string path = _rootPath + fileName;
    // The root path is tried first; when it is empty or the joined file is missing, the name is
    // used as given.
    if (_rootPath.empty() || !files->isFileExist(path)) path = fileName;
    const std::string json = files->getStringFromFile(path);
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // The document must parse to an object with a root member.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("root")) {
        mg::log("builder: \"%s\" is no node graph", fileName);
        return nullptr;
    }
    if (!_animationManager) {
        // Made afresh when an earlier setAnimationManager left none.
        _animationManager = new MGBAnimationManager();
    }
    MGBAnimationManager* manager = _animationManager;
    // Keeps the manager alive for the read, whatever the reader's own reference does meanwhile.
    mg::RefHold hold(manager);
    manager->setRootContainerSize(parentSize);
    Read read{this, manager, owner, {}};
    readSequences(document, read);
    mg::Node* root = readNode(document["root"], read, _library, 0);
    // On failure the manager keeps the sequences already set.
    if (!root) return nullptr;
    manager->setRootNode(root);
    // The root owns the manager as its user object while the manager names the root only weakly.
    root->setUserObject(manager);
    // The reader keeps every manager and root it made, one pair per graph read.
    _managers.pushBack(manager);
    _managedNodes.pushBack(root);
    // The auto-play sequence starts at once with no tween.
    if (manager->getAutoPlaySequenceId() >= 0)
        manager->runAnimationsForSequenceIdTweenDuration(manager->getAutoPlaySequenceId(), 0);
    return root;
}

}  // namespace mgbuilder
