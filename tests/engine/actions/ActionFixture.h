#pragma once
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/scene/Node.h"
#include "support/SceneFixture.h"

// A running scene, a way to add nodes to it, and calls that write one letter each into `calls`, so
// a test can see which calls ran, how often and in what order.
class ActionFixture : public SceneFixture {
public:
    eng::Node* addNode() {
        eng::Node* node = eng::Node::create();
        scene->addChild(node);
        return node;
    }
    eng::CallFunc* mark(char letter) {
        return eng::CallFunc::create([this, letter] { calls += letter; });
    }

    std::string calls;
};
