#pragma once
#include "engine/base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time. The action manager steps it once per frame with the frame
// time; interval actions turn elapsed time into progress t in [0, 1] and call update(t).
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) {}
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    float duration_ = 0;
    int tag_ = kInvalidTag;
};

// An action with a duration. Reaches update(1) exactly on the step that crosses its end.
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
