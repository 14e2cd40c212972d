#pragma once
#include "engine/scene/Node.h"

namespace eng {

// The root of a tree the director runs. Covers the design area; physics scenes step their world.
class Scene : public Node {
public:
    static Scene* create();

    // Called once per frame by the director after actions, with the frame time.
    virtual void stepPhysics(float dt) {}
    const char* className() const override { return "Scene"; }

protected:
    bool init() override;
};

}  // namespace eng
