/*
 * Implements the scene-graph node: a transform built from position, rotation, scale, skew and
 * anchor and cached as a matrix; a list of children ordered by z and arrival; the enter, exit and
 * cleanup life cycle; actions and schedules through the director's managers; components; cascading
 * colour and opacity; and an optional physics body. insertChild adds children after checking for
 * cycles and depth, sets _parent and _lister, and enters a child when this node runs, while
 * detachChild and exitNode take them out. Script handlers can change the tree during any
 * life-cycle walk, so each walk checks _lister and _running per child, and RefHold keeps nodes
 * alive to the end of a call. Setters only mark the transform dirty, and getNodeToParentTransform
 * rebuilds it on demand. The file also registers the scene-graph and director-scene providers.
 */
#include "engine/2d/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/2d/nodes/Action.h"
#include "engine/2d/nodes/ActionManager.h"
#include "engine/2d/nodes/Component.h"
#include "engine/2d/nodes/NodeDirectorScenes.h"
#include "engine/2d/nodes/NodePhysics.h"
#include "engine/2d/nodes/NodeSceneGraph.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/base/LevelGuard.h"
#include "engine/base/Macros.h"
#include "engine/base/NamePattern.h"
#include "engine/base/Provided.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/base/ScriptSupport.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace {

// A stamp that rises with each setOrder and breaks ties between equal z orders, so a child stamped
// earlier sorts first.
int g_globalOrderOfArrival = 0;

// Multiplies by π/180.
float radians(float degrees) { return degrees * 0.01745329252f; }

// May be null when no script engine is installed; each caller checks.
ScriptEngineProtocol* scriptEngine() { return ScriptEngineManager::getInstance()->getScriptEngine(); }

// Set wherever a body exists: the physics layer that makes bodies provides it.
NodePhysics* physics() { return Provided<NodePhysics>::get(); }

// The body of a running node joins the world of its scene, if that has one.
void joinWorld(Node* node, PhysicsBody* body) {
    // With no scene or no world the body stays out, and onEnter calls this again when the node
    // next enters.
    if (Scene* scene = node->getScene())
        if (PhysicsWorld* world = scene->getPhysicsWorld()) physics()->addBody(world, body);
}

// The event dispatcher and events reach the nodes through this; it lives as
// long as the process, like the director that holds the running scene.
SceneGraph* sceneGraph() {
    static NodeSceneGraph* graph = new NodeSceneGraph();
    return graph;
}
// The director reaches its scenes and notification node through this.
DirectorScenes* directorScenes() {
    static NodeDirectorScenes* scenes = new NodeDirectorScenes();
    return scenes;
}
// Registers both providers as this file's statics are initialised; the bool only carries the two
// set calls into that initialisation.
[[maybe_unused]] const bool g_provided =
    (Provided<SceneGraph>::set(sceneGraph), Provided<DirectorScenes>::set(directorScenes), true);

}  // namespace

// Each node starts with the director's scheduler, action manager and dispatcher, retained, until
// the setters swap them.
Node::Node() {
    auto* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    MG_SAFE_RETAIN(_scheduler);
    MG_SAFE_RETAIN(_actionManager);
    MG_SAFE_RETAIN(_eventDispatcher);
}

Node::~Node() {
    if (_updateScriptHandler)
        if (auto* engine = scriptEngine()) engine->releaseHandler(_updateScriptHandler);
    // Only children whose parent is still this node are cleared, since setParent can leave a
    // listed child with another parent.
    for (Node* child : _children)
        if (child->_parent.get() == this) child->_parent = nullptr;
    unlist(_children);
    removeAllComponents();
    // Actions, schedules, listeners and the body are let go before the managers themselves are
    // released below.
    if (_actionManager) _actionManager->removeAllActionsFromTarget(this);
    if (_scheduler) _scheduler->unscheduleAllForTarget(this);
    EventDispatcher::forgetNode(this);
    setPhysicsBody(nullptr);
    MG_SAFE_RELEASE(_userObject);
    MG_SAFE_RELEASE(_glProgramState);
    MG_SAFE_RELEASE(_actionManager);
    MG_SAFE_RELEASE(_scheduler);
    MG_SAFE_RELEASE(_eventDispatcher);
}

Node* Node::create() {
    auto* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    // A failed init deletes the node and returns null.
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

std::string Node::getDescription() const {
    char text[48];
    std::snprintf(text, sizeof text, "<Node | Tag = %d>", _tag);
    return text;
}

void Node::sendScriptEvent(int action) {
    if (auto* engine = scriptEngine()) {
        // The record points at this node and at the local action, so both are valid only during
        // the dispatch.
        ObjectValueRecord data(this, &action);
        EngineEventRecord record(EngineEventKind::Node, &data);
        engine->dispatchScriptEvent(&record);
    }
}

// ---------------------------------------------------------------- order

void Node::setLocalZOrder(int localZOrder) {
    // An equal z returns without restamping, so the node keeps its place among siblings that share
    // that z.
    if (_localZOrder == localZOrder) return;
    _localZOrder = localZOrder;
    markSceneGraphChanged();
    // The parent restamps the node, so it now sorts after siblings already at that z. For example,
    // with A (z 0, stamp 3) and B (z 0, stamp 5), setting A to 1 and back to 0 places A after B.
    if (_parent) _parent->reorderChild(this, localZOrder);
}

void Node::reorderChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr, "Child must be non-nil");
    // Only marks the list; the sort waits for sortAllChildren during the next visit.
    _reorderChildDirty = true;
    setOrder(child, localZOrder);
}

void Node::setOrder(Node* child, int localZOrder) {
    // Pre-increment, so the first stamp is 1.
    child->_orderOfArrival = ++g_globalOrderOfArrival;
    child->_localZOrder = localZOrder;
    markSceneGraphChanged();
}

void Node::sortAllChildren() {
    if (!_reorderChildDirty) return;
    // The arrival stamp makes the order total, so siblings never tie.
    sortByOrder(_children);
    _reorderChildDirty = false;
}

void Node::sortByOrder(Vector<Node*>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder < b->_localZOrder ||
               (a->_localZOrder == b->_localZOrder && a->_orderOfArrival < b->_orderOfArrival);
    });
}

// ---------------------------------------------------------------- geometry

void Node::markTransformDirty() { _transformDirty = _inverseDirty = true; }

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleZ(float scaleZ) {
    _scaleZ = scaleZ;
    markTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = _scaleZ = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

// Returns _scaleX alone, even after setScale(x, y) with differing values.
float Node::getScale() const { return _scaleX; }

void Node::setPosition(const Vec2& position) { setPosition(position.x, position.y); }

void Node::setPosition(float x, float y) {
    _position.set(x, y);
    // An explicit position ends normalized positioning for this node.
    _usingNormalizedPosition = false;
    markTransformDirty();
    // The body is told to follow only after the new position is stored.
    if (_physicsBody) physics()->followNode(_physicsBody);
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = _position.x;
    if (y) *y = _position.y;
}

void Node::setPositionZ(float z) {
    _positionZ = z;
    markTransformDirty();
}

// z is set first, so that setPosition, which also clears normalized positioning and moves the
// body, runs last.
void Node::setPosition3D(const Vec3& position) {
    setPositionZ(position.z);
    setPosition(position.x, position.y);
}

void Node::setNormalizedPosition(const Vec2& position) {
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
    // Without a parent only the normalized value is stored. insertChild and each visit apply it
    // again. A parent of 200 × 100 with (0.5, 0.25) gives (100, 25).
    if (_parent) {
        const Size& s = _parent->getContentSize();
        _position.set(position.x * s.width, position.y * s.height);
    }
    markTransformDirty();
}

void Node::setSkewX(float skewX) {
    _skewX = skewX;
    markTransformDirty();
}

void Node::setSkewY(float skewY) {
    _skewY = skewY;
    markTransformDirty();
}

namespace {
// The product qz * qy * qx turns a vector about x first, then y, then z; the angles are in
// degrees.
Quaternion eulerToQuat(float x, float y, float z) {
    Quaternion qx(Vec3::UNIT_X, radians(x));
    Quaternion qy(Vec3::UNIT_Y, radians(y));
    Quaternion qz(Vec3::UNIT_Z, -radians(z));  // z rotation is clockwise
    return qz * qy * qx;
}
}  // namespace

void Node::setRotation(float rotation) {
    // Both skew angles become the rotation, and the x and y rotations are kept in the new
    // quaternion.
    _rotationZ_X = _rotationZ_Y = rotation;
    _rotationQuat = eulerToQuat(_rotationX, _rotationY, rotation);
    markTransformDirty();
    if (_physicsBody) physics()->followNode(_physicsBody);
}

float Node::getRotation() const { return _rotationZ_X; }

// The quaternion is left alone: getNodeToParentTransform uses the skew angles only while
// _rotationX and _rotationY are both zero.
void Node::setRotationSkewX(float rotationX) {
    _rotationZ_X = rotationX;
    markTransformDirty();
}

void Node::setRotationSkewY(float rotationY) {
    _rotationZ_Y = rotationY;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& rotation) {
    _rotationX = rotation.x;
    _rotationY = rotation.y;
    _rotationZ_X = _rotationZ_Y = rotation.z;
    _rotationQuat = eulerToQuat(rotation.x, rotation.y, rotation.z);
    markTransformDirty();
}

void Node::setRotationQuat(const Quaternion& q) {
    _rotationQuat = q;
    // Back to the Euler angles of eulerToQuat (z * y * x order).
    float sinY = 2.0f * (q.w * q.y - q.z * q.x);
    // Rounding can push sinY just past ±1, where asin would give NaN.
    sinY = std::max(-1.0f, std::min(1.0f, sinY));
    // 180/π.
    const float toDegrees = 57.29577951f;
    _rotationX = std::atan2(2.0f * (q.w * q.x + q.y * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * toDegrees;
    _rotationY = std::asin(sinY) * toDegrees;
    // Negated, to match the clockwise z of eulerToQuat, and stored in both skew angles.
    _rotationZ_X = _rotationZ_Y =
        -std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * toDegrees;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchorPoint) {
    if (anchorPoint == _anchorPoint) return;
    _anchorPoint = anchorPoint;
    // Content 100 × 50 with anchor (0.5, 0.5) gives (50, 25) in points.
    _anchorPointInPoints.set(_contentSize.width * anchorPoint.x, _contentSize.height * anchorPoint.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& contentSize) {
    if (contentSize == _contentSize) return;
    _contentSize = contentSize;
    // The anchor in points depends on the size, so it is recomputed here.
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorPointForPosition) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

// ---------------------------------------------------------------- children

void Node::addChild(Node* child) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil");
    // Keeps the child's own z and name. The tag is left as it is, since only the tag overload sets
    // one.
    addChild(child, child->_localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil");
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // setTag true tells insertChild to set the tag and leave the name; the name overload below
    // does the reverse.
    insertChild(child, localZOrder, tag, std::string(), true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    insertChild(child, localZOrder, INVALID_TAG, name, false);
}

// Walks from node up its parent chain, then down this node's listed subtree with an explicit
// stack. It is true when node is this one or anywhere below it.
bool Node::isAboveOrSelf(const Node* node) const {
    for (const Node* n = node; n; n = n->_parent.get())
        if (n == this) return true;
    // setParent can leave a listed child with another parent: look down the
    // lists too (a leaf, the usual child, has none).
    std::vector<const Node*> pending;
    listChildren(pending);
    while (!pending.empty()) {
        const Node* n = pending.back();
        pending.pop_back();
        if (n == node) return true;
        n->listChildren(pending);
    }
    return false;
}

bool Node::acceptsBelow(const Node* node) const {
    // Refuses a node that is this one or is above it, since placing it below would make a cycle.
    // Null is accepted.
    MG_ASSERT_RETURN(!node || !node->isAboveOrSelf(this), "a node can't be added below itself", false);
    return true;
}

void Node::listChildren(std::vector<const Node*>& nodes) const {
    nodes.insert(nodes.end(), _children.begin(), _children.end());
}

void Node::unlist(const Vector<Node*>& list) {
    for (Node* node : list) node->_lister = nullptr;
}

// Counts _lister links up to the root and gives −1 when ancestor is met on the way. For root → A →
// B, B gives 2.
int Node::levelsBelow(const Node* ancestor) const {
    int levels = 0;
    for (const Node* n = this;; n = n->_lister, ++levels) {
        if (n == ancestor) return -1;
        if (!n->_lister) return levels;
    }
}

bool Node::fitsBelow(const Node* parent) const {
    // A parent at depth d puts this node at d + 1 and each child of it one deeper, and every one
    // of those depths must be at most kMaxDepth.
    const int level = parent->levelsBelow() + 1;
    if (level > kMaxDepth) return false;
    // The levels of the subtree, walked without recursion (a leaf, the usual
    // child, lists none).
    std::vector<const Node*> children;
    listChildren(children);
    std::vector<std::pair<const Node*, int>> pending;
    for (const Node* child : children) pending.emplace_back(child, level + 1);
    while (!pending.empty()) {
        const auto [node, below] = pending.back();
        pending.pop_back();
        if (below > kMaxDepth) return false;
        children.clear();
        node->listChildren(children);
        for (const Node* child : children) pending.emplace_back(child, below + 1);
    }
    return true;
}

void Node::insertChild(Node* child, int z, int tag, const std::string& name, bool setTag) {
    // The list is marked for sorting only when the child was actually inserted.
    RefHold hold(this);  // the child's enter handlers may drop its last owner
    if (insertChild(_children, child, z, tag, name, setTag)) _reorderChildDirty = true;
}

bool Node::insertChild(Vector<Node*>& list, Node* child, int z, int tag, const std::string& name, bool setTag) {
    MG_ASSERT_RETURN(child != nullptr, "Argument must be non-nil", false);
    // Both links are checked, because setParent can give a parent without listing, and a list can
    // hold a child whose parent changed.
    MG_ASSERT_RETURN(!child->_parent, "child already added. It can't be added again", false);
    if (!acceptsBelow(child)) return false;
    MG_ASSERT_RETURN(!child->_lister, "child already added. It can't be added again", false);
    MG_ASSERT_RETURN(child->fitsBelow(this), "a node can't be more than 1000 levels below its root", false);
    // The child is listed before its stamp and handlers, so the walks that run while it enters
    // find it.
    list.pushBack(child);
    child->_lister = this;
    setOrder(child, z);
    if (setTag)
        child->setTag(tag);
    else
        child->setName(name);
    // setParent runs acceptsBelow once more.
    child->setParent(this);
    // The normalized position is applied again now that a parent size exists.
    if (child->_usingNormalizedPosition) child->setNormalizedPosition(child->_normalizedPosition);
    RefHold hold(child);  // its enter handlers may take it out again
    if (_running) {
        // entering false, because this node already runs.
        enterChild(child, false);
        // The transition finishes only for a child that still runs and is still listed here after
        // its enter handlers.
        if (_isTransitionFinished && child->_running && child->_lister == this) child->onEnterTransitionDidFinish();
    }
    // Cascaded colour and opacity reach the child after it has entered.
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    return true;
}

Node* Node::getChildByTag(int tag) const {
    MG_ASSERT_RETURN(tag != INVALID_TAG, "Invalid tag", nullptr);
    // Returns the first match in list order, which is z order only after a sort.
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    MG_ASSERT_RETURN(!name.empty(), "Invalid name", nullptr);
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

namespace {

// path holds one compiled pattern per '/'-separated part, up hands the callback the matched node's
// parent, and callback points at the caller's function.
struct ChildSearch {
    std::vector<NamePattern> path;
    bool up = false;
    const std::function<bool(Node*)>* callback = nullptr;

    // True when the callback asked to stop. A child the callback took out
    // of node meanwhile is passed over.
    bool below(Node* node, size_t level) const {
        bool stop = false;
        forEachOf(node->getChildren(), [&](Node* child) {
            // Matches the level-th pattern against each child still under node, and goes deeper
            // until the last part, where the callback runs.
            if (stop || child->getParent() != node || !path[level].matches(child->getName())) return;
            if (level + 1 < path.size())
                stop = below(child, level + 1);
            else
                stop = (*callback)(up ? child->getParent() : child);
        });
        return stop;
    }

    bool everywhere(Node* node) const {
        // Tries the path from node itself, then from each descendant still under its parent, depth
        // first, and stops at the first true from the callback.
        if (below(node, 0)) return true;
        bool stop = false;
        forEachOf(node->getChildren(), [&](Node* child) { stop = stop || (child->getParent() == node && everywhere(child)); });
        return stop;
    }
};

}  // namespace

void Node::enumerateChildren(const std::string& name, std::function<bool(Node*)> callback) const {
    MG_ASSERT_RETURN(!name.empty(), "Invalid name");
    MG_ASSERT_RETURN(callback != nullptr, "Invalid callback function");
    std::string rest = name;
    bool recursive = rest.compare(0, 2, "//") == 0;
    if (recursive) rest.erase(0, 2);
    ChildSearch search;
    search.callback = &callback;
    // A trailing "/.." is cut off and sets up: "a/b/.." becomes "a/b" with its parent handed to
    // the callback.
    if (rest == ".." || (rest.size() > 3 && rest.compare(rest.size() - 3, 3, "/..") == 0)) {
        search.up = true;
        rest.erase(rest.size() > 2 ? rest.size() - 3 : 0);
    }
    // Splits at '/' and compiles each part. A part that does not compile asserts and returns
    // before any search.
    for (size_t start = 0; start <= rest.size();) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        search.path.emplace_back();
        MG_ASSERT_RETURN(search.path.back().compile(rest.substr(start, end - start)), "Invalid name");
        start = end + 1;
    }
    // The callback takes non-const nodes, so the search works on a const-cast self.
    auto* self = const_cast<Node*>(this);
    RefHold hold(self);  // the callback may drop its last owner
    if (recursive)
        search.everywhere(self);
    else
        search.below(self, 0);
}

void Node::setParent(Node* parent) {
    // A parent that would make a cycle is refused, while null is always accepted.
    if (parent && !parent->acceptsBelow(this)) return;
    _parent = parent;
    markTransformDirty();
    markSceneGraphChanged();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    // Only a listed child is removed; anything else is ignored.
    ssize_t index = _children.getIndex(child);
    if (index >= 0) detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) { detachChild(_children, child, cleanup); }

void Node::detachChild(Vector<Node*>& list, Node* child, bool cleanup) {
    // Life-cycle handlers may remove the child on their own, or drop this node's last owner.
    RefHold hold(child), holdThis(this);
    // Added again and entered by the handlers after this exit: that later change stands.
    const bool exitsHere = child->_running && child->_exiting == 0;
    // If the exit handlers add the child back and enter it, enteredAgain turns true and the
    // removal stops, with no cleanup and no erase.
    auto enteredAgain = [child, exitsHere] { return exitsHere && child->_running; };
    exitNode(child);
    if (enteredAgain()) return;
    // Cleanup runs before the erase, and the index is looked up again because the handlers may
    // have moved the child.
    if (cleanup) child->cleanup();
    ssize_t index = list.getIndex(child);
    if (index >= 0 && !enteredAgain()) {
        // The parent, the lister link and the list entry go last, after every handler has run.
        child->setParent(nullptr);
        child->_lister = nullptr;
        list.erase(index);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    MG_ASSERT_RETURN(tag != INVALID_TAG, "Invalid tag");
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    MG_ASSERT_RETURN(!name.empty(), "Invalid name");
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) { detachAll(_children, cleanup); }

void Node::detachAll(Vector<Node*>& list, bool cleanup) {
    RefHold hold(this);  // the children's handlers may drop its last owner
    // The list is moved out first and unlisted, so the walks (which check _lister) pass over these
    // children. Children that handlers add during the exits land in the fresh list and stay.
    Vector<Node*> children(std::move(list));
    list.clear();
    unlist(children);
    for (Node* child : children) {
        exitNode(child);
        if (cleanup) child->cleanup();
        // The parent is cleared only if it is still this node, since a handler may have reparented
        // the child.
        if (child->_parent.get() == this) child->setParent(nullptr);
    }
}

void Node::exitNode(Node* node) {
    if (!node->_running) return;  // not entered, or exited already
    RefHold hold(node);  // its handlers may drop its last owner
    // They may also come back here (removing its parent, whose walks reach
    // it): it is not exited again.
    LevelGuard exiting(node->_exiting, 1);
    if (!exiting.entered()) return;
    node->onExitTransitionDidStart();
    // onExit runs only if the node still runs after its exit-transition handlers.
    if (node->_running) node->onExit();
}

void Node::setUserObject(Ref* userObject) { replaceRetained(_userObject, userObject); }

// ---------------------------------------------------------------- shader state

GLProgram* Node::getGLProgram() const { return _glProgramState ? _glProgramState->getGLProgram() : nullptr; }

void Node::setGLProgram(GLProgram* program) {
    if (!program) {
        setGLProgramState(nullptr);
    } else if (!_glProgramState || _glProgramState->getGLProgram() != program) {
        setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
    }
}

void Node::setGLProgramState(GLProgramState* state) {
    if (state == _glProgramState) return;
    // Retain before release; equal states returned above.
    MG_SAFE_RETAIN(state);
    MG_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

// ---------------------------------------------------------------- life cycle

// The walks below call scripts (the nodes' handlers), which may take nodes
// out, add others and exit them on their own: each node is held by the walk's
// copy of the list, and a walk passes over a node that left the list
// (enter, transition and cleanup walks) or the state the walk gives
// (entering a running node, exiting one that is not running).

void Node::enterListed(const Vector<Node*>& list) {
    // onEnter walks twice, once before _running is set and once after. entering tells enterChild
    // that a child listed here counts as in the tree while this node is still entering.
    const bool entering = !_running;  // the walk before this node runs
    forEachOf(list, [this, entering](Node* child) {
        // Passes over children that left this list or already run.
        if (child->_lister == this && !child->_running) enterChild(child, entering);
    });
}

void Node::enterChild(Node* child, bool entering) {
    child->onEnter();
    // Its handlers may have taken it out of the running tree: out of this
    // node, or this node out of its parent. It leaves it again.
    const Node* lister = child->_lister;
    // The child counts as in the tree when its lister runs, or when the lister is this node still
    // entering. A child moved under a node that does not run is exited again.
    const bool inTree = lister && (lister->_running || (lister == this && entering));
    if (child->_running && !inTree) exitNode(child);
}

void Node::onEnter() {
    if (_onEnterCallback) _onEnterCallback();
    forEachOf(_components, [](Component* component) { component->onEnter(); });
    // Cleared before the children enter; onEnterTransitionDidFinish sets it again.
    _isTransitionFinished = false;
    enterListed(_children);
    // Schedules, actions and listeners resume before _running turns true.
    resume();
    _running = true;
    enterListed(_children);  // those the handlers added while this node did not run yet
    // The body joins the world after the children have entered.
    if (_physicsBody) joinWorld(this, _physicsBody);
    sendScriptEvent(kNodeOnEnter);
}

void Node::onEnterTransitionDidFinish() {
    if (_onEnterTransitionDidFinishCallback) _onEnterTransitionDidFinishCallback();
    // Set before the walk, so a child added by handlers during it gets onEnterTransitionDidFinish
    // from insertChild.
    _isTransitionFinished = true;
    finishEnterListed(_children);
    sendScriptEvent(kNodeOnEnterTransitionDidFinish);
}

void Node::finishEnterListed(const Vector<Node*>& list) {
    forEachOf(list, [this](Node* child) {
        if (child->_lister == this && child->_running) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    if (_onExitTransitionDidStartCallback) _onExitTransitionDidStartCallback();
    startExitListed(_children);
    sendScriptEvent(kNodeOnExitTransitionDidStart);
}

void Node::startExitListed(const Vector<Node*>& list) {
    forEachOf(list, [this](Node* child) {
        // Children already in their own exit are passed over.
        if (child->_lister == this && child->_running && !child->_exiting) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    if (_onExitCallback) _onExitCallback();
    forEachOf(_components, [](Component* component) { component->onExit(); });
    // Paused and marked not running before the children exit; then the body leaves its world.
    pause();
    _running = false;
    if (_physicsBody) physics()->removeFromWorld(_physicsBody);
    exitAll(_children);
    sendScriptEvent(kNodeOnExit);
}

void Node::exitAll(const Vector<Node*>& list) {
    // Also a child taken out meanwhile: this node no longer ran, so its
    // removal did not exit it.
    forEachOf(list, [](Node* child) {
        // No _lister check here: every child in the copy that still runs exits.
        if (child->_running) child->onExit();
    });
}

void Node::cleanup() {
    RefHold hold(this);  // stopping the actions may drop the last reference
    // Its handlers may come back here (removing its parent with cleanup,
    // whose walk reaches it): it is not cleaned up again meanwhile.
    LevelGuard cleaning(_cleaningUp, 1);
    if (!cleaning.entered()) return;
    CleanupPass pass;
    // Actions, then schedules, then the script event, then the listed children.
    stopAllActions();
    unscheduleAllCallbacks();
    sendScriptEvent(kNodeOnCleanup);
    cleanupListed(_children);
}

void Node::cleanupListed(const Vector<Node*>& list) {
    forEachOf(list, [this](Node* child) {
        if (child->_lister == this) child->cleanup();
    });
}

// ---------------------------------------------------------------- drawing

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

// Draws with the world transform and no renderer.
void Node::draw() { draw(nullptr, getNodeToWorldTransform(), 0); }

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    VisitPass pass;
    // claimVisit stamps the node with s_visitPass, so within one pass a node reached twice is
    // visited once.
    if (claimVisit()) visitTree(renderer, parentTransform, parentFlags);
}

bool Node::claimVisit() {
    if (_visitedPass == s_visitPass) return false;
    _visitedPass = s_visitPass;
    return true;
}

void Node::visitTree(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // The position is recomputed from the parent's current size on each visit.
    if (_usingNormalizedPosition && _parent) setNormalizedPosition(_normalizedPosition);
    Mat4 transform = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    // Iterating a copy keeps the indices steady when visits remove children.
    Vector<Node*> children(_children);
    ssize_t i = 0;
    // Children with negative z come before this node's draw and the rest after. With z −1, 0 and
    // 2, the −1 child is drawn first, then this node, then 0 and 2.
    for (; i < children.size() && children.at(i)->_localZOrder < 0; ++i)
        children.at(i)->visit(renderer, transform, parentFlags);
    draw(renderer, transform, parentFlags);
    for (; i < children.size(); ++i) children.at(i)->visit(renderer, transform, parentFlags);
}

// Starts from the parent's world transform, or the identity for a root.
void Node::visit() { visit(nullptr, _parent ? _parent->getNodeToWorldTransform() : Mat4::IDENTITY, 0); }

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent.get();
    // A root that is not a Scene gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

Rect Node::getBoundingBox() const {
    // The content rectangle is taken into the parent's space, and its axis-aligned bounds are
    // returned.
    return RectApplyAffineTransform(Rect(0, 0, _contentSize.width, _contentSize.height),
                                    getNodeToParentAffineTransform());
}

// ---------------------------------------------------------------- managers

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
    MG_ASSERT_RETURN(dispatcher != nullptr, "event dispatcher must be non-nil");
    if (dispatcher == _eventDispatcher) return;
    RefHold hold(this);
    // Listeners are removed from the old dispatcher and not moved to the new one.
    _eventDispatcher->removeEventListenersForTarget(this);
    dispatcher->retain();
    _eventDispatcher->release();
    _eventDispatcher = dispatcher;
}

void Node::setActionManager(ActionManager* actionManager) {
    MG_ASSERT_RETURN(actionManager != nullptr, "action manager must be non-nil");
    if (actionManager == _actionManager) return;
    RefHold hold(this);  // stopping the actions may drop the last reference
    // Actions are stopped on the old manager, not carried over.
    stopAllActions();
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

Action* Node::runAction(Action* action) {
    MG_ASSERT_RETURN(action != nullptr, "Argument must be non-nil", nullptr);
    // Added paused when the node is not running; onEnter's resume starts it.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { _actionManager->removeAction(action); }

void Node::stopActionByTag(int tag) {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag");
    _actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag");
    _actionManager->removeAllActionsByTag(tag, this);
}

void Node::stopActionsByFlags(unsigned int flags) {
    // Zero flags remove nothing.
    if (flags > 0) _actionManager->removeActionsByFlags(flags, this);
}

Action* Node::getActionByTag(int tag) {
    MG_ASSERT_RETURN(tag != Action::INVALID_TAG, "Invalid tag", nullptr);
    return _actionManager->getActionByTag(tag, this);
}

ssize_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

void Node::setScheduler(Scheduler* scheduler) {
    MG_ASSERT_RETURN(scheduler != nullptr, "scheduler must be non-nil");
    if (scheduler == _scheduler) return;
    RefHold hold(this);
    // Callbacks on the old scheduler are dropped, not carried over.
    unscheduleAllCallbacks();
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, const_cast<Node*>(this)); }

// Paused when the node is not running, like runAction.
void Node::scheduleUpdateWithPriority(int priority) { _scheduler->scheduleUpdate(this, priority, !_running); }

void Node::scheduleUpdateWithPriorityLua(int handler, int priority) {
    // Any earlier handler is released before the new one is stored.
    unscheduleUpdate();
    _updateScriptHandler = handler;
    _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate() {
    _scheduler->unscheduleUpdate(this);
    if (_updateScriptHandler) {
        if (auto* engine = scriptEngine()) engine->releaseHandler(_updateScriptHandler);
        _updateScriptHandler = 0;
    }
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    // Interval 0 runs the callback every frame.
    _scheduler->schedule(callback, this, 0.0f, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    _scheduler->schedule(callback, this, interval, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Repeat 0 with a delay runs the callback once, after delay.
    _scheduler->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

void Node::resume() {
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::pause() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::update(float delta) {
    RefHold hold(this);  // the script handler may drop the last reference
    if (_updateScriptHandler) {
        if (auto* engine = scriptEngine()) {
            ScheduleEventRecord data(_updateScriptHandler, delta);
            EngineEventRecord record(EngineEventKind::Schedule, &data);
            engine->dispatchScriptEvent(&record);
        }
    }
    if (_components.empty()) return;
    // A copy, so a component removed by another component's update does not disturb the loop.
    Vector<Component*> components(_components);
    for (Component* component : components)
        if (component->isEnabled()) component->update(delta);
}

// ---------------------------------------------------------------- transforms

void Node::updateTransform() {
    // Only passes the call down through the children.
    forEachOf(_children, [](Node* child) { child->updateTransform(); });
}

const Mat4& Node::getNodeToParentTransform() const {
    // The cached matrix is returned until a setter marks it dirty.
    if (!_transformDirty) return _transform;
    float x = _position.x, y = _position.y;
    // With the anchor ignored, position names the corner. Anchor (50, 25) and position (10, 10)
    // translate by (60, 35), and the later −(50, 25) puts the corner at (10, 10).
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    Mat4 t;
    Mat4::createTranslation(x, y, _positionZ, &t);
    // X or Y rotation takes the full quaternion. Otherwise the two skew angles build a 2D
    // rotation.
    if (_rotationX != 0.0f || _rotationY != 0.0f) {
        Mat4 r;
        Mat4::createRotation(_rotationQuat, &r);
        t *= r;
    } else if (_rotationZ_X != 0.0f || _rotationZ_Y != 0.0f) {
        // Clockwise degrees; the two angles turn the y and the x axis.
        float rx = -radians(_rotationZ_X), ry = -radians(_rotationZ_Y);
        Mat4 r;
        // Both 90: rx = ry = −π/2 gives m[0] = 0, m[1] = −1, m[4] = 1, m[5] = 0, so the x axis
        // turns to (0, −1), clockwise.
        r.m[0] = std::cos(ry);
        r.m[1] = std::sin(ry);
        r.m[4] = -std::sin(rx);
        r.m[5] = std::cos(rx);
        t *= r;
    }
    // The order is translate, rotate, scale, skew, then the anchor offset, so rotation, scale and
    // skew all act around the anchor.
    t.scale(_scaleX, _scaleY, _scaleZ);
    if (_skewX != 0.0f || _skewY != 0.0f) {
        Mat4 k;
        // skewY tilts the x axis in y through m[1], and skewX tilts the y axis in x through m[4].
        k.m[1] = std::tan(radians(_skewY));
        k.m[4] = std::tan(radians(_skewX));
        t *= k;
    }
    if (!_anchorPointInPoints.isZero()) t.translate(-_anchorPointInPoints.x, -_anchorPointInPoints.y, 0.0f);
    // The additional matrix is applied last, in the node's own space.
    if (_useAdditionalTransform) t *= _additionalTransform;
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    return Mat4ToAffineTransform(getNodeToParentTransform());
}

void Node::setNodeToParentTransform(const Mat4& transform) {
    // This matrix stays until a setter marks the transform dirty, and the inverse is recomputed on
    // next use.
    _transform = transform;
    _transformDirty = false;
    _inverseDirty = true;
}

const Mat4& Node::getParentToNodeTransform() const {
    if (_inverseDirty) {
        // Cached until the transform changes.
        _inverse = getNodeToParentTransform().getInversed();
        _inverseDirty = false;
    }
    return _inverse;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
    return Mat4ToAffineTransform(getParentToNodeTransform());
}

Mat4 Node::transformOf(const Node* ancestor) const {
    Mat4 t = getNodeToParentTransform();
    // Multiplies each parent on the left, going up until ancestor; null runs up to the root.
    for (const Node* p = _parent.get(); p != ancestor; p = p->_parent.get()) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getNodeToWorldTransform() const { return transformOf(nullptr); }

AffineTransform Node::getNodeToWorldAffineTransform() const {
    return Mat4ToAffineTransform(getNodeToWorldTransform());
}

// Inverted anew on each call, with no cache.
Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const {
    return Mat4ToAffineTransform(getWorldToNodeTransform());
}

void Node::setAdditionalTransform(Mat4* additionalTransform) {
    _useAdditionalTransform = additionalTransform != nullptr;
    // Null turns the matrix off but keeps the last one stored.
    if (additionalTransform) _additionalTransform = *additionalTransform;
    markTransformDirty();
}

void Node::setAdditionalTransform(const AffineTransform& additionalTransform) {
    Mat4 m = AffineTransformToMat4(additionalTransform);
    setAdditionalTransform(&m);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    Vec3 p(worldPoint.x, worldPoint.y, 0.0f);
    getWorldToNodeTransform().transformPoint(&p);
    return Vec2(p.x, p.y);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    Vec3 p(nodePoint.x, nodePoint.y, 0.0f);
    getNodeToWorldTransform().transformPoint(&p);
    return Vec2(p.x, p.y);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Relative to the anchor: with the anchor at (50, 25), node point (50, 25) maps to (0, 0).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
    MG_ASSERT_RETURN(touch != nullptr, "touch must be non-nil", Vec2::ZERO);
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
    MG_ASSERT_RETURN(touch != nullptr, "touch must be non-nil", Vec2::ZERO);
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---------------------------------------------------------------- components

bool Node::addComponent(Component* component) {
    // Refuses null, a component that already has an owner, and a name already present.
    if (!component || component->getOwner() || getComponent(component->getName())) return false;
    _components.pushBack(component);
    component->setOwner(this);
    component->onAdd();
    // Enters at once when the node runs, and schedules update so the components receive it.
    if (_running) component->onEnter();
    scheduleUpdate();
    return true;
}

Component* Node::getComponent(const std::string& name) {
    for (Component* component : _components)
        if (component->getName() == name) return component;
    return nullptr;
}

bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
    ssize_t index = component ? _components.getIndex(component) : -1;
    if (index < 0) return false;
    // Held while erased, since the list may have held its last reference.
    component->retain();
    _components.erase(index);
    if (_running) component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
    return true;
}

void Node::removeAllComponents() {
    if (_components.empty()) return;
    RefHold hold(this);  // a component may hold this node's last owner
    while (!_components.empty()) removeComponent(_components.back());
}

// ---------------------------------------------------------------- opacity and colour

void Node::setOpacity(uint8_t opacity) {
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Real 200 under parent 128 gives 200 × 128 / 255 = 100.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacityEnabled)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool cascadeOpacityEnabled) {
    if (_cascadeOpacityEnabled == cascadeOpacityEnabled) return;
    _cascadeOpacityEnabled = cascadeOpacityEnabled;
    if (cascadeOpacityEnabled)
        updateCascadeOpacity();
    else
        disableCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    uint8_t parentOpacity = 255;
    // The parent's opacity counts only when the parent cascades; otherwise 255.
    if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity() {
    // This node shows its own opacity again, and the children see 255 from it.
    _displayedOpacity = _realOpacity;
    for (Node* child : _children) child->updateDisplayedOpacity(255);
}

Color4B Node::displayedColor4B() const {
    Color4B color(_displayedColor, _displayedOpacity);
    if (_opacityModifyRGB) {
        // Premultiplied: r 255 at opacity 128 gives 128.
        color.r = static_cast<uint8_t>(color.r * _displayedOpacity / 255);
        color.g = static_cast<uint8_t>(color.g * _displayedOpacity / 255);
        color.b = static_cast<uint8_t>(color.b * _displayedOpacity / 255);
    }
    return color;
}

void Node::setColor(const Color3B& color) {
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is multiplied and divided by 255: real 255 under parent 128 gives 128.
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    if (_cascadeColorEnabled)
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool cascadeColorEnabled) {
    if (_cascadeColorEnabled == cascadeColorEnabled) return;
    _cascadeColorEnabled = cascadeColorEnabled;
    if (cascadeColorEnabled)
        updateCascadeColor();
    else
        disableCascadeColor();
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor() {
    _displayedColor = _realColor;
    for (Node* child : _children) child->updateDisplayedColor(Color3B::WHITE);
}

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == _physicsBody) return;
    // Bodies leaving a world end contacts, whose handlers may change this
    // node's body or let the node go.
    RefHold hold(this);
    // The new body is retained before the old one is released.
    if (body) physics()->retainBody(body);
    if (PhysicsBody* old = std::exchange(_physicsBody, body)) physics()->releaseBody(old);
    if (!body || _physicsBody != body) return;  // a handler put another in its place
    // Attaches the body, then joins the world only when the node runs.
    physics()->attachBody(body, this);
    if (_running) joinWorld(this, body);
}

void Node::removeFromPhysicsWorld() {
    RefHold hold(this);  // contact handlers run as bodies leave
    if (_physicsBody) physics()->removeFromWorld(_physicsBody);
    // Recurses through every listed child.
    forEachOf(_children, [](Node* child) { child->removeFromPhysicsWorld(); });
}

void Node::setCameraMask(unsigned short mask, bool applyChildren) {
    _cameraMask = mask;
    // With applyChildren set, the mask reaches the whole subtree.
    if (applyChildren)
        for (Node* child : _children) child->setCameraMask(mask, applyChildren);
}

}  // namespace mg
