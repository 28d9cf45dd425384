/*
 * Builds a node tree from a JSON scene file. Each node object gets a name, tag and position,
 * components made by class name through the object factory and set up by readComponent, and child
 * nodes read recursively. The reader is a function-local static that records the attach type
 * passed in and keeps a weak reference to the last root for getNodeByTag. An optional target
 * callback receives each component read, and any error recorded makes the call log and return
 * null.
 */
#include "engine/studio/reader/SceneReader.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/base/ObjectFactory.h"
#include "engine/studio/JsonMembers.h"
#include "engine/studio/LayoutReader.h"
#include "engine/studio/component/ComAttribute.h"
#include "engine/studio/component/ComAudio.h"
#include "engine/studio/component/ComController.h"
#include "engine/studio/component/ComRender.h"

namespace mgstudio {
namespace {

// Nodes nest at most this deep.
constexpr int kMaxDepth = 64;

template <class T>
void registerComponent(const char* name) {
    // Uses the createInstance static that each component class declares.
    mg::ObjectFactory::getInstance()->registerType({name, &T::createInstance});
}

// Sets what a component's entry holds beyond its class and name.
void readComponent(JsonMembers& m, mg::Component* component) {
    // A "name" member replaces the class name each component constructor sets.
    m.string("name", [&](const std::string& v) { component->setName(v); });
    if (auto* attribute = dynamic_cast<ComAttribute*>(component)) {
        // The result of parse is ignored, so a missing or bad attribute file is only logged by
        // parse and does not fail the scene.
        m.string("file", [&](const std::string& v) { attribute->parse(v); });
    } else if (auto* audio = dynamic_cast<ComAudio*>(component)) {
        m.string("file", [&](const std::string& v) { audio->setFile(v.c_str()); });
        m.boolean("loop", [&](bool v) { audio->setLoop(v); });
    } else if (auto* render = dynamic_cast<ComRender*>(component)) {
        // A render component always gets a fresh node, which readNode then adds as a child of the
        // owning node.
        render->setNode(mg::Node::create());
    }
}

}  // namespace

SceneReader* SceneReader::getInstance() {
    // Constructed once on first call, which is when the component classes are registered.
    static SceneReader reader;
    return &reader;
}

// Only forgets the last root, the target callback and the attach type; the reader and its
// registrations stay.
void SceneReader::destroyInstance() {
    SceneReader* reader = getInstance();
    reader->_root = nullptr;
    reader->_target = nullptr;
    reader->_attachType = AttachComponentType::EMPTY_NODE;
}

SceneReader::SceneReader() {
    registerComponent<ComAttribute>("ComAttribute");
    registerComponent<ComAudio>("ComAudio");
    registerComponent<ComController>("ComController");
    registerComponent<ComRender>("ComRender");
}

mg::Node* SceneReader::createNodeWithSceneFile(const std::string& fileName, AttachComponentType type) {
    // Stored before reading, so it changes even when the file then fails.
    _attachType = type;
    std::string text;
    if (!LayoutReader::readFile(fileName, &text)) return nullptr;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    // On a parse failure the error is set here, so readNode never runs.
    std::string error = document.HasParseError() || !document.IsObject() ? "not a JSON object" : "";
    // A node and its children; components join their node, a render
    // component's node becomes the node's child.
    std::function<mg::Node*(JsonMembers&, int)> readNode = [&](JsonMembers& m, int depth) -> mg::Node* {
        // The root is depth 0, so at most 65 levels are read.
        if (depth > kMaxDepth) {
            error = "nodes nest too deep";
            return nullptr;
        }
        mg::Node* node = mg::Node::create();
        m.string("name", [&](const std::string& v) { node->setName(v); });
        m.integer("tag", [&](int v) { node->setTag(v); });
        // A missing x or y keeps the default-constructed Vec2 coordinate.
        mg::Vec2 position;
        m.number("x", [&](float v) { position.x = v; });
        m.number("y", [&](float v) { position.y = v; });
        node->setPosition(position);
        eachJsonObject(m, "components", error, [&](JsonMembers& c) {
            std::string className;
            c.string("class", [&](std::string v) { className = std::move(v); });
            auto* component = dynamic_cast<mg::Component*>(mg::ObjectFactory::getInstance()->createObject(className));
            // A missing or unknown class is logged and skipped without setting the error, so the
            // rest of the node still loads.
            if (!component) {
                mg::log("scene %s: no component class \"%s\"", fileName.c_str(), className.c_str());
                return;
            }
            readComponent(c, component);
            node->addComponent(component);
            // Adding the render component's node as a child makes it part of the scene under its
            // owner.
            if (auto* render = dynamic_cast<ComRender*>(component))
                if (render->getNode()) node->addChild(render->getNode());
            // Called after the component is on its node and configured; the second argument is
            // always null here.
            if (_target) _target(component, nullptr);
        });
        eachJsonObject(m, "children", error, [&](JsonMembers& c) {
            if (mg::Node* child = readNode(c, depth + 1)) node->addChild(child);
        });
        return error.empty() ? node : nullptr;
    };
    mg::Node* root = nullptr;
    if (error.empty()) {
        JsonMembers m(document, error);
        root = readNode(m, 0);
    }
    if (!error.empty()) {
        mg::log("scene %s: %s", fileName.c_str(), error.c_str());
        return nullptr;
    }
    // Only a successful read replaces _root, so after a failure getNodeByTag still searches the
    // previous scene.
    _root = root;
    return root;
}

// Depth-first search in child order with the root first. When two nodes share a tag, the one
// reached first wins, and a root that no longer lives gives null.
mg::Node* SceneReader::getNodeByTag(int tag) {
    mg::Node* root = _root.get();
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    std::function<mg::Node*(mg::Node*)> find = [&](mg::Node* node) -> mg::Node* {
        for (mg::Node* child : node->getChildren()) {
            if (child->getTag() == tag) return child;
            if (mg::Node* found = find(child)) return found;
        }
        return nullptr;
    };
    return find(root);
}

}  // namespace mgstudio
