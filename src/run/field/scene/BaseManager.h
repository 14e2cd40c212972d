#pragma once
#include "engine/base/Geometry.h"
#include "engine/platform/StateDump.h"
#include "engine/scene/Node.h"

namespace eng {
class Action;
}

// The contract of the eight managers of a run. The game scene calls the phases in fixed orders
// (GameLayer, UiLayer); a manager adds its nodes under its target, the layer it was handed, and the
// node tree owns them. initManager runs before any layer exists, so it must not use the target.
class BaseManager {
public:
    BaseManager();
    virtual ~BaseManager() = default;

    virtual void initManager() = 0;
    virtual void endManager() = 0;
    virtual void gameReady() {}
    virtual void gameStart() {}
    virtual void gameOver() {}
    virtual void gameContinue() {}
    virtual void update(float dt) { (void)dt; }
    virtual void setTarget(eng::Node* node) { target = node; }
    virtual eng::Node* getTarget() { return target; }

    // Writes this manager's members of the dump's "run" object (keys and values, no braces); each
    // manager writes only what it owns.
    virtual void writeState(eng::StateDump::Writer& writer) const { (void)writer; }

    // The one movement of the field at the end of a run: after 1 s, left by `distance` in 0.3 s.
    static eng::Action* slideOffLeft(float distance);

protected:
    eng::Node* target = nullptr;
    eng::Size visibleSize;
};
