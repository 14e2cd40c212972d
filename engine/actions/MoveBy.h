#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves the node by an offset. It applies its offset to wherever the node is now, so moves by other
// actions (or code) meanwhile add up instead of being undone.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);   // autoreleased

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    // How far from the start the node is at progress t: the straight line, unless a path bends it.
    virtual Vec2 offsetAt(float t) const { return delta_ * t; }

    Vec2 delta_;

private:
    Vec2 start_;        // the start, shifted by every move made by others since
    Vec2 previous_;     // where this action last put the node
};

}  // namespace eng
