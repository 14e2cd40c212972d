#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"

namespace eng {

class Scene;

// Contact listeners, each tied to a node. A world hands its contacts to the listeners whose node is
// running in its scene, at the node's scene-graph priority (topmost first); every one of them is
// called and, for begin and pre-solve, their answers are and-ed. A node may register before it
// joins its scene. Entries go when removed, when their scene is cleaned up, or once nothing but
// this dispatcher holds their node.
class ContactDispatcher {
public:
    static ContactDispatcher& shared();

    void addListener(ContactListener* listener, Node* node);
    void removeListener(ContactListener* listener);
    void removeListenersOf(const Node* node);
    void removeListenersUnder(const Scene* scene);
    size_t listenerCount() const { return entries_.size(); }

    // The listeners of `scene`, in calling order.
    std::vector<RefPtr<ContactListener>> listenersFor(const Scene* scene);
    uint64_t version() const { return version_; }    // changes whenever the entries do

private:
    struct Entry { RefPtr<ContactListener> listener; RefPtr<Node> node; };

    std::vector<Entry> entries_;
    uint64_t version_ = 0;
};

}  // namespace eng
