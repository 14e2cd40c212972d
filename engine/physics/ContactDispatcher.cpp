#include "engine/physics/ContactDispatcher.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace eng {

namespace {

// Whether `a` is drawn after `b` (is above it) in their common tree.
bool drawnAfter(const Node* a, const Node* b) {
    std::vector<const Node*> pathA, pathB;     // root first
    for (const Node* n = a; n; n = n->getParent()) pathA.insert(pathA.begin(), n);
    for (const Node* n = b; n; n = n->getParent()) pathB.insert(pathB.begin(), n);
    size_t i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i]) ++i;
    // One is an ancestor of the other: children of negative z draw before their parent.
    if (i == pathA.size()) return i < pathB.size() && pathB[i]->getLocalZOrder() < 0;
    if (i == pathB.size()) return pathA[i]->getLocalZOrder() >= 0;
    const Node* ca = pathA[i];
    const Node* cb = pathB[i];
    if (ca->getLocalZOrder() != cb->getLocalZOrder()) return ca->getLocalZOrder() > cb->getLocalZOrder();
    return ca->getOrderOfArrival() > cb->getOrderOfArrival();
}

}  // namespace

ContactDispatcher& ContactDispatcher::shared() {
    static ContactDispatcher* dispatcher = new ContactDispatcher();   // outlives every node
    return *dispatcher;
}

void ContactDispatcher::addListener(ContactListener* listener, Node* node) {
    if (!listener || !node) return;
    entries_.push_back({listener, node});
    ++version_;
}

void ContactDispatcher::removeListener(ContactListener* listener) {
    if (std::erase_if(entries_, [&](const Entry& e) { return e.listener.get() == listener; })) ++version_;
}

void ContactDispatcher::removeListenersOf(const Node* node) {
    if (std::erase_if(entries_, [&](const Entry& e) { return e.node.get() == node; })) ++version_;
}

void ContactDispatcher::removeListenersUnder(const Scene* scene) {
    if (std::erase_if(entries_, [&](const Entry& e) { return e.node->getScene() == scene; })) ++version_;
}

std::vector<RefPtr<ContactListener>> ContactDispatcher::listenersFor(const Scene* scene) {
    // A node that only this dispatcher still holds has left every tree for good.
    if (std::erase_if(entries_, [](const Entry& e) { return e.node->refCount() == 1; })) ++version_;
    std::vector<const Entry*> found;
    for (const Entry& e : entries_)
        if (e.node->isRunning() && e.node->getScene() == scene) found.push_back(&e);
    if (found.size() > 1)
        std::stable_sort(found.begin(), found.end(),
                         [](const Entry* a, const Entry* b) { return drawnAfter(a->node.get(), b->node.get()); });
    std::vector<RefPtr<ContactListener>> out;
    for (const Entry* e : found) out.push_back(e->listener);
    return out;
}

}  // namespace eng
