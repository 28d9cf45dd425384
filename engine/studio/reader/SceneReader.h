#pragma once
#include <functional>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/WeakPtr.h"

namespace mgstudio {

// Reads scene files (SceneFormat.md): a node tree whose nodes carry
// components made by class name through the object factory. Not reference
// counted: the one reader lives for the whole run, and destroyInstance only
// forgets what it read.
class SceneReader {
public:
    enum class AttachComponentType { EMPTY_NODE, RENDER_NODE, DEFAULT };
    using TargetCallback = std::function<void(mg::Ref*, void*)>;

    static SceneReader* getInstance();
    static void destroyInstance();
    static const char* sceneReaderVersion() { return "1.0.0.0"; }

    // The root node, or null (logged) for a missing or malformed file. The
    // target callback, when set, gets each component read.
    mg::Node* createNodeWithSceneFile(const std::string& fileName,
                                      AttachComponentType type = AttachComponentType::EMPTY_NODE);
    AttachComponentType getAttachComponentType() const { return _attachType; }
    // The node of that tag in the last scene read, while it lives.
    mg::Node* getNodeByTag(int tag);
    void setTarget(const TargetCallback& callback) { _target = callback; }

private:
    SceneReader();

    mg::WeakPtr<mg::Node> _root;
    AttachComponentType _attachType = AttachComponentType::EMPTY_NODE;
    TargetCallback _target;
};

}  // namespace mgstudio
