#pragma once
#include "engine/base/Ref.h"

namespace eng {

class Node;

// Something a node carries that lives outside the tree, such as a physics body. The node tells it
// when it joins or leaves the running scene; it is released with the node.
class Component : public Ref {
public:
    virtual void onAttach(Node* owner) { owner_ = owner; }
    virtual void onDetach() { owner_ = nullptr; }
    virtual void onEnter() {}
    virtual void onExit() {}
    Node* owner() const { return owner_; }

private:
    Node* owner_ = nullptr;
};

}  // namespace eng
