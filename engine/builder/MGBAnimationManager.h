#pragma once
#include <map>
#include <vector>
#include <string>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/builder/MGBSequence.h"

namespace mgbuilder {

// Runs the sequences of one node graph. A sequence moves, turns, scales and
// fades its nodes with actions from keyframe to keyframe, calls the CallFunc
// registered (setCallFunc) for each callback keyframe under
// "<channel>:<name>" (1: the document, 2: the owner), then records itself as
// the last completed sequence and starts the sequence chained to it. The
// manager also keeps the document's outlets and callbacks. It holds nodes
// weakly (it is its root's user object): a node that went is left out.
class MGBAnimationManager : public mg::Ref {
public:
    MGBAnimationManager() = default;
    ~MGBAnimationManager() override;
    bool init();

    mg::Vector<MGBSequence*>& getSequences() { return _sequences; }
    void setSequences(const mg::Vector<MGBSequence*>& sequences) { _sequences = sequences; }
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { _autoPlaySequenceId = id; }
    mg::Node* getRootNode() const { return _rootNode.get(); }
    void setRootNode(mg::Node* node) { _rootNode = node; }
    const mg::Size& getRootContainerSize() const { return _rootContainerSize; }
    void setRootContainerSize(const mg::Size& size) { _rootContainerSize = size; }
    // The root's container size for the root (or null), else the node's size.
    mg::Size getContainerSize(mg::Node* node) const;

    const std::string& getDocumentControllerName() const { return _documentControllerName; }
    void setDocumentControllerName(const std::string& name) { _documentControllerName = name; }
    void addDocumentCallbackNode(mg::Node* node);
    void addDocumentCallbackName(const std::string& name) { _documentCallbackNames.push_back(mg::Value(name)); }
    void addDocumentCallbackControlEvents(int eventType) { _documentCallbackEvents.push_back(mg::Value(eventType)); }
    void addDocumentOutletNode(mg::Node* node);
    void addDocumentOutletName(const std::string& name) { _documentOutletNames.push_back(mg::Value(name)); }
    mg::ValueVector& getDocumentCallbackNames() { return _documentCallbackNames; }
    mg::Vector<mg::Node*> getDocumentCallbackNodes() const { return alive(_documentCallbackNodes); }
    mg::ValueVector& getDocumentCallbackControlEvents() { return _documentCallbackEvents; }
    mg::ValueVector& getDocumentOutletNames() { return _documentOutletNames; }
    mg::Vector<mg::Node*> getDocumentOutletNodes() const { return alive(_documentOutletNodes); }
    // "<channel>:<name>" of every callback keyframe read.
    mg::ValueVector& getKeyframeCallbacks() { return _keyframeCallbacks; }
    std::string getLastCompletedSequenceName() const { return _lastCompletedSequenceName; }

    // The keyframes of a node's property in a sequence (the reader's).
    void addNodeKeyframes(mg::Node* node, int sequenceId, MGBSequenceProperty* property);
    void addKeyframeCallback(const std::string& callback) { _keyframeCallbacks.push_back(mg::Value(callback)); }
    // Values a node's property starts from; objects a property names.
    void setBaseValue(const mg::Value& value, mg::Node* node, const std::string& propName);
    void setObject(mg::Ref* object, mg::Node* node, const std::string& propName);
    // Hands the keyframes and values of one node to another.
    void moveAnimationsFromNode(mg::Node* fromNode, mg::Node* toNode);

    int getSequenceId(const char* name) const;  // -1 for none
    float getSequenceDuration(const char* name) const;  // 0 for none
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceNamed(const char* name) { runAnimationsForSequenceNamedTweenDuration(name, 0); }
    // The running sequence's name; null when none runs.
    const char* getRunningSequenceName() const;

    // The action of a callback channel: a wait, then the registered CallFunc,
    // per keyframe; the sound channel plays nothing (waits only).
    mg::Sequence* actionForCallbackChannel(MGBSequenceProperty* channel);
    mg::Sequence* actionForSoundChannel(MGBSequenceProperty* channel);
    void setCallFunc(mg::CallFunc* callFunc, const std::string& callbackNamed);
    // Logs the sequences.
    void debug();

private:
    struct NodeAnimations {
        mg::WeakPtr<mg::Node> node;
        std::map<int, mg::Vector<MGBSequenceProperty*>> sequences;
        std::map<std::string, mg::Value> baseValues;
        mg::Map<std::string, mg::Ref*> objects;
    };
    NodeAnimations& animationsOf(mg::Node* node);
    MGBSequence* sequenceWithId(int id) const;
    static mg::Vector<mg::Node*> alive(const std::vector<mg::WeakPtr<mg::Node>>& nodes);
    void sequenceCompleted();

    mg::Vector<MGBSequence*> _sequences;
    int _autoPlaySequenceId = -1;
    mg::WeakPtr<mg::Node> _rootNode;
    mg::Size _rootContainerSize;
    std::string _documentControllerName;
    mg::ValueVector _documentCallbackNames;
    std::vector<mg::WeakPtr<mg::Node>> _documentCallbackNodes;
    mg::ValueVector _documentCallbackEvents;
    mg::ValueVector _documentOutletNames;
    std::vector<mg::WeakPtr<mg::Node>> _documentOutletNodes;
    mg::ValueVector _keyframeCallbacks;
    std::vector<NodeAnimations> _animations;
    mg::Map<std::string, mg::CallFunc*> _callFuncs;
    int _runningSequenceId = -1;
    std::string _runningSequenceName;
    std::string _lastCompletedSequenceName;
};

}  // namespace mgbuilder
