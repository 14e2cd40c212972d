#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Action;
class Node;

// Runs every action of every node, in the order added. A target's actions step only while it runs
// and is not paused. An action added during a frame, before the action phase, starts from its initial
// state in that frame: the time of the frame passed before it existed.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);       // the first with that tag
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActions(const Node* target) const;

    void markFrameStart();          // actions present now consume the coming frame's time whole
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool fresh;
        bool dead = false;
    };

    void kill(Entry* entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::vector<Entry*>> byTarget_;
};

}  // namespace eng
