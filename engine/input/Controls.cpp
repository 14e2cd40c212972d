/*
 * Turns queued key and axis events into movement state and single presses. Events wait until
 * dispatchQueued applies them in order; left and right set flags that horizontal() combines with
 * the axis, and each key down also goes to press(). That hands it to the topmost open back
 * handler, the pause logic, the replay callback or the focus callback.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

struct Named { const char* name; Control control; };

constexpr Named kNames[] = {
    {"left", Control::Left},        {"right", Control::Right},         {"up", Control::Up},
    {"down", Control::Down},        {"tab", Control::Next},            {"backtab", Control::Previous},
    {"enter", Control::Activate},   {"escape", Control::Back},         {"focuslost", Control::FocusLost},
    {"f5", Control::SaveReplay},
};

}  // namespace

Controls& Controls::shared() {
    static Controls controls;
    return controls;
}

// Leaves `out` untouched when the name is unknown.
bool Controls::fromName(const std::string& name, Control& out) {
    for (const Named& n : kNames) {
        if (name != n.name) continue;
        out = n.control;
        return true;
    }
    return false;
}

const char* Controls::name(Control control) {
    for (const Named& n : kNames)
        if (n.control == control) return n.name;
    return "?";
}

void Controls::queueAxis(float value) {
    // clamp would let NaN through, and it would then stay in axis_. The Left in the event is only
    // a filler, as dispatch ignores the control of an axis event.
    if (!std::isfinite(value)) value = 0;
    queue_.push_back({Event::Axis, Control::Left, std::clamp(value, -1.0f, 1.0f)});
}

float Controls::horizontal() const {
    // Keys win over the axis: it counts only while neither key is down.
    if (leftHeld_ != rightHeld_) return leftHeld_ ? -1.0f : 1.0f;
    if (leftHeld_) return 0;        // both keys: they cancel
    return axis_;
}

bool Controls::isHeld(Control control) const {
    if (control == Control::Left) return leftHeld_;
    if (control == Control::Right) return rightHeld_;
    return false;
}

void Controls::dispatchQueued() {
    std::vector<Event> events;
    // Emptied before the loop, so events queued by a handler wait for the next dispatch and cannot
    // disturb the iteration.
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Axis: axis_ = e.axis; break;
            case Event::Up:
                if (e.control == Control::Left) leftHeld_ = false;
                if (e.control == Control::Right) rightHeld_ = false;
                break;
            case Event::Down:
                if (e.control == Control::Left) leftHeld_ = true;
                if (e.control == Control::Right) rightHeld_ = true;
                press(e.control);
                break;
        }
    }
}

void Controls::press(Control control) {
    switch (control) {
        case Control::Back:
            if (const Node* owner = topmostBackOwner()) {
                // Newest first, and it returns after one, so an owner with two handlers has the
                // later one called.
                for (auto it = back_.rbegin(); it != back_.rend(); ++it) {
                    if (it->owner != owner) continue;
                    auto close = it->close;     // the handler may add or remove handlers
                    // Holds the owner while its handler runs, since closing may drop other
                    // references to it.
                    RefPtr<Node> keep(const_cast<Node*>(owner));
                    close();
                    return;
                }
            }
            // With nothing open to close, Back acts on the pause instead.
            [[fallthrough]];
        case Control::FocusLost: {
            Cause cause = control == Control::Back ? Cause::Back : Cause::FocusLost;
            if (pause_) { pause_(cause); return; }
            Director& director = Director::shared();
            // Back toggles between paused and running, while lost focus can only pause.
            if (cause == Cause::Back && director.isPaused()) director.resume();
            else director.pause();
            return;
        }
        case Control::SaveReplay:
            if (saveReplay_) saveReplay_();
            return;
        default:
            if (focus_ && !isMoveOnly()) focus_(control);
            return;
    }
}

void Controls::addBackHandler(const Node* owner, std::function<void()> close) {
    if (owner && close) back_.push_back({owner, std::move(close)});
}

// Handlers keep plain pointers that topmostBackOwner follows, so an owner must be removed here
// before it is destroyed.
void Controls::removeBackHandlersOf(const Node* owner) {
    std::erase_if(back_, [owner](const BackHandler& h) { return h.owner == owner; });
}

const Node* Controls::topmostBackOwner() const {
    for (auto it = back_.rbegin(); it != back_.rend(); ++it)
        if (it->owner->isRunning() && it->owner->isVisibleInTree()) return it->owner;
    return nullptr;
}

// An open back owner lifts the restriction, so focus controls work again while it is showing.
bool Controls::isMoveOnly() const { return moveOwner_ && moveOwner_->isRunning() && !topmostBackOwner(); }

// Drops input state and handlers tied to nodes, but leaves the pause, focus and replay callbacks
// set.
void Controls::clear() {
    queue_.clear();
    moveOwner_ = nullptr;
    leftHeld_ = rightHeld_ = false;
    axis_ = 0;
    back_.clear();
}

}  // namespace eng
