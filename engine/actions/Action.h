#pragma once
#include <new>

#include "engine/base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. The action manager steps it once per frame with the frame
// time; interval actions turn elapsed time into progress t in [0, 1] and call update(t). An action
// object runs on one node at a time.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) {}
    virtual bool isDone() const = 0;
    // Forgets the target without touching it. The action manager calls this when it drops the action
    // (stopped, or its node cleaned up), so a container midway through a step runs nothing more of it.
    virtual void detach() { target_ = nullptr; }
    // False for actions that never end (repeat forever): they cannot be a step of a sequence.
    virtual bool isFinite() const { return true; }

    Node* target() const { return target_; }
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // Hands a new action to the autorelease pool, from every create():
    //     return finishCreate(new (std::nothrow) MoveBy(duration, delta));
    template <typename T>
    static T* finishCreate(T* action) {
        if (action) action->autorelease();
        return action;
    }
    // Whether `action` can be held by the container or ease named `container`; logs why not.
    static bool acceptsAsStep(const Action* action, const char* container);

    Node* target_ = nullptr;
    float duration_ = 0;
    int tag_ = kInvalidTag;
};

// An action with a duration. Reaches update(1) exactly on the step that crosses its end.
// A new kind (an animation, a progress bar's fill) derives from it: pass the duration to the
// constructor, capture the node's start state in startWithTarget, and set the state for progress t in
// update(t). t == 1 must give the end value exactly; back eases pass t a little outside [0, 1].
// Containers drive their steps through update(t) alone, so update must not rely on step().
// PropertyTo does all of this for one property read and written on the node.
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return started_ && elapsed_ >= duration_; }
    float elapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration);

private:
    float elapsed_ = 0;
    bool started_ = false;
};

// Happens at once: its whole effect runs in update(1) on its first step.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override { Action::startWithTarget(target); done_ = false; }
    void step(float) override { update(1); done_ = true; }
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace eng
