#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/2d/nodes/Component.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace mg {
class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class PhysicsBody;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// A node of the scene graph: a transform (position, rotation, skew, scale and
// anchor point) relative to its parent, children ordered by local z-order and
// order of arrival, tags and names, colour and opacity that can cascade to the
// children, components, and the node's actions and scheduled callbacks through
// the director's managers. Life-cycle events (enter, exit, the two transition
// events and cleanup) also go to the installed script engine.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // The most levels a node can be below the root of its tree: adding a
    // child whose subtree would end deeper is refused.
    static constexpr int kMaxDepth = 1000;
    enum : uint32_t { FLAGS_TRANSFORM_DIRTY = 1, FLAGS_CONTENT_SIZE_DIRTY = 2, FLAGS_DIRTY_MASK = 3 };

    static Node* create();

    virtual std::string getDescription() const;

    // Order.
    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return _localZOrder; }
    virtual void setGlobalZOrder(float globalZOrder) {
        _globalZOrder = globalZOrder;
        markSceneGraphChanged();
    }
    virtual float getGlobalZOrder() const { return _globalZOrder; }
    void setOrderOfArrival(int orderOfArrival) {
        _orderOfArrival = orderOfArrival;
        markSceneGraphChanged();
    }
    int getOrderOfArrival() const { return _orderOfArrival; }

    // Counts the changes that can change the drawing order of nodes: a parent
    // set or cleared, a local or global z order or an order of arrival set,
    // the running scene replaced (the director marks that one).
    static unsigned long sceneGraphRevision() { return s_sceneGraphRevision; }
    static void markSceneGraphChanged() { ++s_sceneGraphRevision; }

    // Geometry.
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return _scaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return _scaleY; }
    virtual void setScaleZ(float scaleZ);
    virtual float getScaleZ() const { return _scaleZ; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // The x scale; asserts when x and y differ.
    virtual float getScale() const;

    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const { return _position; }
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x) { setPosition(x, _position.y); }
    virtual float getPositionX() const { return _position.x; }
    virtual void setPositionY(float y) { setPosition(_position.x, y); }
    virtual float getPositionY() const { return _position.y; }
    virtual void setPositionZ(float z);
    virtual float getPositionZ() const { return _positionZ; }
    virtual void setPosition3D(const Vec3& position);
    virtual Vec3 getPosition3D() const { return Vec3(_position.x, _position.y, _positionZ); }
    // A position as a fraction of the parent's content size.
    virtual void setNormalizedPosition(const Vec2& position);
    virtual const Vec2& getNormalizedPosition() const { return _normalizedPosition; }

    virtual void setSkewX(float skewX);
    virtual float getSkewX() const { return _skewX; }
    virtual void setSkewY(float skewY);
    virtual float getSkewY() const { return _skewY; }

    // Degrees, clockwise.
    virtual void setRotation(float rotation);
    virtual float getRotation() const;
    virtual void setRotationSkewX(float rotationX);
    virtual float getRotationSkewX() const { return _rotationZ_X; }
    virtual void setRotationSkewY(float rotationY);
    virtual float getRotationSkewY() const { return _rotationZ_Y; }
    virtual void setRotation3D(const Vec3& rotation);
    virtual Vec3 getRotation3D() const { return Vec3(_rotationX, _rotationY, _rotationZ_X); }
    virtual void setRotationQuat(const Quaternion& quat);
    virtual Quaternion getRotationQuat() const { return _rotationQuat; }

    virtual void setAnchorPoint(const Vec2& anchorPoint);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setContentSize(const Size& contentSize);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }

    // Children. The first two forms add through the last one, keeping the
    // child's name.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    // Calls callback for every node that name selects until it answers true.
    // name is a path of regular expressions separated by '/', each matched
    // against whole names one level further down; "//" in front searches the
    // whole subtree, ".." at the end selects the parent of each match.
    virtual void enumerateChildren(const std::string& name, std::function<bool(Node* node)> callback) const;
    virtual Vector<Node*>& getChildren() { return _children; }
    virtual const Vector<Node*>& getChildren() const { return _children; }
    virtual ssize_t getChildrenCount() const { return _children.size(); }
    // Sets the parent pointer alone (addChild also lists the child); refuses
    // (an assertion) a parent below the node. The parent is weak: null once
    // it is destroyed.
    virtual void setParent(Node* parent);
    virtual Node* getParent() const { return _parent.get(); }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // Orders the children by local z-order, then order of arrival.
    virtual void sortAllChildren();
    // Refuses (an assertion) a node that is this one or lies above it: it
    // can't go below this node, as a child or as a part shown as one.
    bool acceptsBelow(const Node* node) const;

    virtual int getTag() const { return _tag; }
    virtual void setTag(int tag) { _tag = tag; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual void* getUserData() const { return _userData; }
    virtual void setUserData(void* userData) { _userData = userData; }
    virtual Ref* getUserObject() const { return _userObject; }
    // Retains the new object and releases the old one.
    virtual void setUserObject(Ref* userObject);

    // Shader state.
    GLProgram* getGLProgram() const;
    virtual void setGLProgram(GLProgram* program);
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    virtual void setGLProgramState(GLProgramState* state);

    // Life cycle.
    virtual bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    // Stops the node's actions and scheduled callbacks, then its children's;
    // nothing while the node's cleanup is under way already.
    virtual void cleanup();
    void setOnEnterCallback(const std::function<void()>& callback) { _onEnterCallback = callback; }
    const std::function<void()>& getOnEnterCallback() const { return _onEnterCallback; }
    void setOnExitCallback(const std::function<void()>& callback) { _onExitCallback = callback; }
    const std::function<void()>& getOnExitCallback() const { return _onExitCallback; }
    void setonEnterTransitionDidFinishCallback(const std::function<void()>& callback) {
        _onEnterTransitionDidFinishCallback = callback;
    }
    const std::function<void()>& getonEnterTransitionDidFinishCallback() const {
        return _onEnterTransitionDidFinishCallback;
    }
    void setonExitTransitionDidStartCallback(const std::function<void()>& callback) {
        _onExitTransitionDidStartCallback = callback;
    }
    const std::function<void()>& getonExitTransitionDidStartCallback() const {
        return _onExitTransitionDidStartCallback;
    }

    // Drawing: nothing is drawn; visit sorts the children and walks them
    // with the node's world transform, once per visit pass.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    virtual void draw();
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void visit();

    // Walks made while one of their kind is under way belong to its pass; a
    // walk with no pass open opens one (a new serial).
    class Pass {
    public:
        Pass(unsigned long& serial, int& open) : _open(open) {
            if (_open++ == 0) ++serial;
        }
        ~Pass() { --_open; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        int& _open;
    };
    // In a visit pass a node is visited at most once however it is reachable
    // (a transition's scenes are also its children or another's scenes); the
    // director opens one for each frame.
    struct VisitPass : Pass {
        VisitPass() : Pass(s_visitPass, s_openVisitPasses) {}
    };
    // In a cleanup pass a transition is cleaned up at most once however it is
    // reachable (through its scenes' children, or as the outgoing scene of
    // other transitions).
    struct CleanupPass : Pass {
        CleanupPass() : Pass(s_cleanupPass, s_openCleanupPasses) {}
    };

    // The scene at the root of the node's tree, null when the root is no scene.
    virtual Scene* getScene() const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // Events, actions and scheduling.
    virtual void setEventDispatcher(EventDispatcher* dispatcher);
    virtual EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    virtual void setActionManager(ActionManager* actionManager);
    virtual ActionManager* getActionManager() const { return _actionManager; }
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopActionsByFlags(unsigned int flags);
    Action* getActionByTag(int tag);
    ssize_t getNumberOfRunningActions() const;

    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() const { return _scheduler; }
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    // Every frame the script engine gets a schedule event for the handler.
    void scheduleUpdateWithPriorityLua(int handler, int priority);
    void unscheduleUpdate();
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    // Pauses or resumes the node's scheduled callbacks and actions.
    virtual void resume();
    virtual void pause();
    // Per-frame update when scheduled: the script handler, then the components.
    virtual void update(float delta);

    // Transforms.
    virtual void updateTransform();
    virtual const Mat4& getNodeToParentTransform() const;
    virtual AffineTransform getNodeToParentAffineTransform() const;
    virtual void setNodeToParentTransform(const Mat4& transform);
    virtual const Mat4& getParentToNodeTransform() const;
    virtual AffineTransform getParentToNodeAffineTransform() const;
    virtual Mat4 getNodeToWorldTransform() const;
    virtual AffineTransform getNodeToWorldAffineTransform() const;
    virtual Mat4 getWorldToNodeTransform() const;
    virtual AffineTransform getWorldToNodeAffineTransform() const;
    // Applied after the node's own transform; null clears it.
    void setAdditionalTransform(Mat4* additionalTransform);
    void setAdditionalTransform(const AffineTransform& additionalTransform);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As the two above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

    // Components, by name.
    virtual bool addComponent(Component* component);
    virtual Component* getComponent(const std::string& name);
    virtual bool removeComponent(const std::string& name);
    virtual bool removeComponent(Component* component);
    virtual void removeAllComponents();

    // Opacity and colour. The displayed values are the node's own combined
    // with its parent's displayed values when the parent cascades.
    virtual uint8_t getOpacity() const { return _realOpacity; }
    virtual uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setOpacity(uint8_t opacity);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled);
    virtual const Color3B& getColor() const { return _realColor; }
    virtual const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setColor(const Color3B& color);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled);
    virtual void setOpacityModifyRGB(bool value) { _opacityModifyRGB = value; }
    virtual bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    virtual unsigned short getCameraMask() const { return _cameraMask; }
    virtual void setCameraMask(unsigned short mask, bool applyChildren = true);

    // Physics. The node holds its body; the body joins the world of the
    // physics scene while the node runs in it. A body set here leaves the
    // node it was on.
    virtual void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }
    // Takes the bodies of the node and its descendants out of their world.
    void removeFromPhysicsWorld();

protected:
    Node();
    ~Node() override;
    virtual bool init();

    // Sends a life-cycle event (kNodeOnEnter ...) to the script engine.
    void sendScriptEvent(int action);
    void insertChild(Node* child, int z, int tag, const std::string& name, bool setTag);
    // Adds child to list, the children or another list of nodes this node
    // parents, with the z-order and the tag (setTag) or the name; the child
    // enters when this node runs. False, with nothing changed, for a null
    // child, one that has a parent or is in another list, an ancestor of this
    // node, or a child whose subtree would end more than kMaxDepth levels
    // below the root. The caller holds this node through it: the child's
    // enter handlers may drop its last owner.
    bool insertChild(Vector<Node*>& list, Node* child, int z, int tag, const std::string& name, bool setTag);
    // True when node is this node or below it, through parents or children.
    bool isAboveOrSelf(const Node* node) const;
    // Whether this node's subtree, added under parent, would end at most
    // kMaxDepth levels below the root.
    bool fitsBelow(const Node* parent) const;
    // The levels above this node up to its root, through the lists that hold
    // it (0 for a root); -1 when ancestor is this node or one of those above.
    int levelsBelow(const Node* ancestor = nullptr) const;
    // Marks the node visited in the open pass; false when it was already.
    bool claimVisit();
    // The visit once claimed: the node's transform, then its children in
    // z-order around its own draw.
    void visitTree(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Appends the nodes of every list of children this node visits.
    virtual void listChildren(std::vector<const Node*>& nodes) const;
    // Takes the nodes of list out of it: they are no longer in a list.
    static void unlist(const Vector<Node*>& list);
    void detachChild(Node* child, bool cleanup);
    // Takes child out of list: it exits, cleans up when asked and loses its parent.
    void detachChild(Vector<Node*>& list, Node* child, bool cleanup);
    void detachAll(Vector<Node*>& list, bool cleanup);
    // Exits node (transition start, then exit) when it runs and is not
    // being exited already.
    static void exitNode(Node* node);
    // The life-cycle walks over a list of nodes this node parents: each
    // reaches the nodes still in the list when their turn comes (exitAll
    // also those taken out meanwhile) that are in the state the walk
    // leaves (enter: not running; the others: running).
    void enterListed(const Vector<Node*>& list);
    // Enters child, one this node lists, and exits it again when its handlers
    // took it out of the running tree meanwhile. entering: this node enters
    // its children before it runs itself, and counts as running.
    void enterChild(Node* child, bool entering);
    void finishEnterListed(const Vector<Node*>& list);
    void startExitListed(const Vector<Node*>& list);
    static void exitAll(const Vector<Node*>& list);
    void cleanupListed(const Vector<Node*>& list);
    // Gives child the z-order and the next order of arrival.
    static void setOrder(Node* child, int localZOrder);
    // Orders nodes by local z-order, then order of arrival.
    static void sortByOrder(Vector<Node*>& nodes);
    // The displayed colour with the displayed opacity, the colour scaled by
    // the opacity when opacity modifies RGB.
    Color4B displayedColor4B() const;
    void updateCascadeOpacity();
    virtual void disableCascadeOpacity();
    void updateCascadeColor();
    virtual void disableCascadeColor();
    void markTransformDirty();
    Mat4 transformOf(const Node* ancestor) const;

    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    float _rotationZ_X = 0.0f;
    float _rotationZ_Y = 0.0f;
    Quaternion _rotationQuat;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _scaleZ = 1.0f;
    Vec2 _position;
    float _positionZ = 0.0f;
    Vec2 _normalizedPosition;
    bool _usingNormalizedPosition = false;
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    Vec2 _anchorPointInPoints;
    Vec2 _anchorPoint;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;

    mutable Mat4 _transform;
    mutable Mat4 _inverse;
    mutable bool _transformDirty = true;
    mutable bool _inverseDirty = true;
    Mat4 _additionalTransform;
    bool _useAdditionalTransform = false;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    int _orderOfArrival = 0;
    bool _reorderChildDirty = false;
    static inline unsigned long s_sceneGraphRevision = 0;
    static inline unsigned long s_visitPass = 0;
    static inline int s_openVisitPasses = 0;
    static inline unsigned long s_cleanupPass = 0;
    static inline int s_openCleanupPasses = 0;
    unsigned long _visitedPass = 0;

    Vector<Node*> _children;
    WeakPtr<Node> _parent;
    // The node whose list holds this one (its parent, unless setParent moved
    // the parent pointer), cleared when it takes the node out.
    Node* _lister = nullptr;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    GLProgramState* _glProgramState = nullptr;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    int _updateScriptHandler = 0;

    bool _running = false;
    int _exiting = 0;     // 1 while exitNode exits the node
    int _cleaningUp = 0;  // 1 while cleanup runs
    bool _visible = true;
    bool _isTransitionFinished = false;
    Vector<Component*> _components;

    uint8_t _displayedOpacity = 255;
    uint8_t _realOpacity = 255;
    Color3B _displayedColor = Color3B::WHITE;
    Color3B _realColor = Color3B::WHITE;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;
    bool _opacityModifyRGB = false;
    unsigned short _cameraMask = 1;
    PhysicsBody* _physicsBody = nullptr;

    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;
    std::function<void()> _onEnterTransitionDidFinishCallback;
    std::function<void()> _onExitTransitionDidStartCallback;
};

}  // namespace mg
