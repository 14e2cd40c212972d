#pragma once
#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Signal.h"

namespace eng {

class Action;
class Component;
class Renderer;
class Scene;

// What `dump` and `press` see of a node: plain data each node kind fills in.
struct NodeDescription {
    std::string picture;            // texture path, if it draws one
    std::optional<std::string> text;
    std::optional<bool> enabled;    // buttons and menus
    bool isButton = false;
    std::optional<float> percentage;        // progress bars, 0-100
    std::optional<Color4B> textColor;       // labels
};

// A node of the scene tree. Design units, y upward; children live in the parent's content space with
// (0, 0) at its lower-left corner; rotation in degrees, clockwise, 0 pointing up. A parent retains its
// children. Children draw in ascending z-order, ties in the order added; negative z before the parent.
class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();          // autoreleased

    // Tree
    virtual void addChild(Node* child, int localZOrder = 0);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;        // the scene at the root of this node's tree, if any
    void reorderChild(Node* child, int localZOrder);
    void sortChildren();            // by z-order then arrival; done lazily before drawing and input

    // Lifecycle. onEnter/onExit run when the node joins or leaves a running scene; cleanup stops
    // every action and timer of the node and its subtree.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void pause();                   // its timers, update and actions stop; children are unaffected
    void resume();
    bool isPaused() const { return paused_; }

    // Listening: connects fn to the signal and holds the connection until the node leaves the tree
    // (onExit) or dies, so a slot never outlives the node it speaks to. Call it from onEnter: a node
    // that leaves and comes back subscribes again there.
    template <typename... Args, typename F>
    void listen(Signal<Args...>& signal, F&& fn) {
        listeners_.push_back(signal.connect(std::forward<F>(fn)));
    }

    // Transform
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    virtual void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }   // the x scale, as when both are equal
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Rect getBoundingBox() const;    // content rectangle in the parent's space
    Rect getWorldBoundingBox() const;
    uint32_t transformVersion() const { return transformVersion_; }   // changes whenever the local transform does

    // Appearance
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    bool isVisibleInTree() const;   // this node and every ancestor
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    uint8_t getDisplayedOpacity() const;        // multiplied by the ancestors that cascade
    Color3B getDisplayedColor() const;

    // Identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    // Drawn last among the siblings of its z-order, as if it had just arrived.
    void raiseAmongEqualZ();
    int getLocalZOrder() const { return localZOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }
    virtual const char* className() const { return "Node"; }
    virtual void describe(NodeDescription& out) const {}

    // Scheduling, through the director's scheduler
    virtual void update(float dt) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Actions, through the director's action manager
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Physics body or another component carried by the node.
    void setPhysicsBody(Component* body);
    Component* getPhysicsBody() const { return physicsBody_.get(); }

    // Drawing: visit draws this node and its subtree with the parent's world transform.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);
    virtual void draw(Renderer& renderer, const Affine& world) {}

protected:
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Two-phase creation for every node kind, called from its create():
    //     auto* node = new (std::nothrow) Sprite();
    //     return finishCreate(node, node && node->init(path));
    template <typename T>
    static T* finishCreate(T* node, bool initialised) {
        if (!node) return nullptr;
        if (!initialised) { node->release(); return nullptr; }
        node->autorelease();
        return node;
    }

    void markTransformDirty() { ++transformVersion_; }

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenSorted_ = true;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    uint32_t transformVersion_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;

    bool running_ = false;
    bool paused_ = false;
    RefPtr<Component> physicsBody_;
    std::vector<Connection> listeners_;
};

}  // namespace eng
