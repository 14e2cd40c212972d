/*
 * Steps running actions in insertion order from one owning list, with an index by node for
 * lookups. Removing an action marks its entry dead and takes it out of the index, but the entry is
 * freed only at the end of update, so a callback may remove actions in the middle of the loop.
 * markFrameStart belongs before update: entries added between the two get a step of zero time.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    for (auto& e : entries_) e->dead = true;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    auto entry = std::make_unique<Entry>(Entry{action, target, true});
    byTarget_[target].push_back(entry.get());
    entries_.push_back(std::move(entry));
    action->startWithTarget(target);
}

void ActionManager::kill(Entry* entry) {
    if (entry->dead) return;
    entry->dead = true;
    entry->action->detach();
    auto it = byTarget_.find(entry->target);
    if (it == byTarget_.end()) return;
    std::erase(it->second, entry);
    if (it->second.empty()) byTarget_.erase(it);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_)
        if (!e->dead && e->action.get() == action) { kill(e.get()); return; }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // kill erases from the very list being walked, so the loop has to return straight after it.
    for (Entry* e : it->second)
        if (e->action->tag() == tag) { kill(e); return; }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // Walks a copy, because kill shrinks the indexed list and drops it once empty.
    std::vector<Entry*> list = it->second;
    for (Entry* e : list)
        if (e->action->tag() == tag) kill(e);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    // The index lets go of the whole list first, so entries are marked here without kill's search
    // for each one.
    std::vector<Entry*> list = std::move(it->second);
    byTarget_.erase(it);
    for (Entry* e : list) {
        e->dead = true;
        e->action->detach();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Entry* e : it->second)
        if (e->action->tag() == tag) return e->action.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? 0 : it->second.size();
}

void ActionManager::markFrameStart() {
    for (auto& e : entries_) e->fresh = false;
}

void ActionManager::update(float dt) {
    size_t count = entries_.size();     // actions added while stepping start next frame
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        // The dead flag is tested first: the target is a plain pointer, and its node may be gone
        // once its actions were removed.
        if (e->dead || !e->target->isRunning() || e->target->isPaused()) continue;
        // Keep both alive through the step: an action may remove its own target from the tree.
        RefPtr<Action> action = e->action;
        RefPtr<Node> target = e->target;
        action->step(e->fresh ? 0.0f : dt);
        e->fresh = false;
        // The step may have removed this action itself; it is then already detached, and stop must
        // not run.
        if (!e->dead && action->isDone()) {
            action->stop();
            kill(e);
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace eng
