#pragma once
#include <functional>
#include <ostream>

#include "engine/actions/CallFunc.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// The places game code starts timed things from. Each arranges for `start` to run once in the next
// frame stepped, from its place; `inFrame` tells whether that place runs inside that frame (after the
// frame has begun) or before it.
struct StartPlace {
    const char* name;
    bool inFrame;
    void (*arrange)(eng::Node* node, std::function<void()> start);
};

inline void PrintTo(const StartPlace& place, std::ostream* out) { *out << place.name; }

namespace start_places {

// Calls `start` from its first per-frame update.
class FirstUpdate : public eng::Node {
public:
    static FirstUpdate* create(std::function<void()> start) {
        auto* node = new FirstUpdate(std::move(start));
        return finishCreate(node, true);
    }
    void update(float) override {
        unscheduleUpdate();
        start_();
    }

private:
    explicit FirstUpdate(std::function<void()> start) : start_(std::move(start)) {}
    std::function<void()> start_;
};

inline void betweenFrames(eng::Node*, std::function<void()> start) { start(); }

inline void touchHandler(eng::Node* node, std::function<void()> start) {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onTouchBegan = [start](eng::Touch&) { start(); return false; };
    eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
    touches.addListener(listener, node);
    touches.queueBegan({1, 1});
    touches.queueEnded({1, 1});
}

inline void perFrameUpdate(eng::Node* node, std::function<void()> start) {
    FirstUpdate* updater = FirstUpdate::create(std::move(start));
    node->addChild(updater);
    updater->scheduleUpdate();
}

inline void timerCallback(eng::Node* node, std::function<void()> start) {
    node->scheduleOnce([start](float) { start(); }, 0, "start place");
}

inline void actionCallback(eng::Node* node, std::function<void()> start) {
    node->runAction(eng::CallFunc::create(std::move(start)));
}

}  // namespace start_places

inline const StartPlace kStartPlaces[] = {
    {"BetweenFrames", false, start_places::betweenFrames},
    {"TouchHandler", true, start_places::touchHandler},
    {"PerFrameUpdate", true, start_places::perFrameUpdate},
    {"TimerCallback", true, start_places::timerCallback},
    {"ActionCallback", true, start_places::actionCallback},
};
