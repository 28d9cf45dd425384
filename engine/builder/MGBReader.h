#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/builder/MGBAnimationManager.h"
#include "engine/builder/MGBMemberVariableAssigner.h"
#include "engine/builder/MGBSelectorResolver.h"
#include "engine/builder/NodeLoaderLibrary.h"
#include "engine/builder/NodeLoaderListener.h"

namespace mgbuilder {

// Reads node graphs (see NodeGraphFormat.md beside this file): the node
// tree, its outlets and callbacks (the owner's kept here, the document's in
// the animation manager), and its sequences, which the animation manager of
// the graph (the root's user object) runs; the auto-play sequence starts at
// once. Files are looked up under the root path, then the search paths.
class MGBReader : public mg::Ref {
public:
    MGBReader();
    explicit MGBReader(MGBReader* reader);  // a reader with the same library and root path
    explicit MGBReader(NodeLoaderLibrary* library, MGBMemberVariableAssigner* assigner = nullptr,
                       MGBSelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    ~MGBReader() override;

    // The root of the graph, or null when the file cannot be read as one.
    // The root container takes parentSize (the window's size by default).
    mg::Node* readNodeGraphFromFile(const char* fileName, mg::Ref* owner = nullptr);
    mg::Node* readNodeGraphFromFile(const char* fileName, mg::Ref* owner, const mg::Size& parentSize);

    void setMGBRootPath(const char* path) { _rootPath = path ? path : ""; }
    const std::string& getMGBRootPath() const { return _rootPath; }
    // The scale of the graphs' positions and sizes, for every reader.
    static void setResolutionScale(float scale);
    static float getResolutionScale();

    void addOwnerOutletName(const std::string& name) { _ownerOutletNames.push_back(mg::Value(name)); }
    void addOwnerOutletNode(mg::Node* node);
    // A callback of the owner: its node, name and control events.
    void addOwnerCallbackNode(mg::Node* node, const std::string& name, int events);
    void addOwnerCallbackControlEvents(int eventType) { _ownerCallbackEvents.push_back(mg::Value(eventType)); }
    void addDocumentCallbackControlEvents(int eventType);
    mg::ValueVector getOwnerOutletNames() const { return _ownerOutletNames; }
    mg::Vector<mg::Node*> getOwnerOutletNodes() const { return _ownerOutletNodes; }
    mg::ValueVector getOwnerCallbackNames() const { return _ownerCallbackNames; }
    mg::Vector<mg::Node*> getOwnerCallbackNodes() const { return _ownerCallbackNodes; }
    mg::ValueVector getOwnerCallbackControlEvents() const { return _ownerCallbackEvents; }

    MGBAnimationManager* getAnimationManager() const { return _animationManager; }
    void setAnimationManager(MGBAnimationManager* manager);
    mg::Vector<MGBAnimationManager*> getAnimationManagersForNodes() const { return _managers; }
    mg::Vector<mg::Node*> getNodesWithAnimationManagers() const { return _managedNodes; }

    // Whether the sequence's keyframes of that kind were read (the reader
    // reads them with the graph).
    bool readCallbackKeyframesForSeq(MGBSequence* sequence);
    bool readSoundKeyframesForSeq(MGBSequence* sequence);
    // Texts are read whole with the graph: no stream is left to read.
    std::string readUTF8() { return ""; }

private:
    NodeLoaderLibrary* _library;
    std::string _rootPath;
    MGBAnimationManager* _animationManager;
    mg::ValueVector _ownerOutletNames;
    mg::Vector<mg::Node*> _ownerOutletNodes;
    mg::ValueVector _ownerCallbackNames;
    mg::Vector<mg::Node*> _ownerCallbackNodes;
    mg::ValueVector _ownerCallbackEvents;
    mg::Vector<MGBAnimationManager*> _managers;
    mg::Vector<mg::Node*> _managedNodes;
};

}  // namespace mgbuilder
