#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/MenuItem.h"

namespace eng {

// Dispatches taps to its items. A touch that begins on an enabled, visible item selects it; moving
// off unselects it, moving back selects it again; lifting the finger on it activates it once.
// The menu claims only touches that begin on an item and, swallowing by default, hides them from
// whatever is below. It covers the design area with its origin at its position (anchor (0, 0)),
// starts at the centre of the design area, and cascades colour and opacity to its items.
class Menu : public Node {
public:
    static Menu* create();                                      // autoreleased
    static Menu* createWithArray(const std::vector<MenuItem*>& items);   // item i at z-order i

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    MenuItem* selectedItem() const { return selected_.get(); }

    // The handlers its touch listener calls; subclasses (a menu inside a scrolling list) refine them.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    void onEnter() override;
    void onExit() override;         // a press in progress is dropped: it never fires
    const char* className() const override { return "Menu"; }
    void describe(NodeDescription& out) const override { out.enabled = enabled_; }

protected:
    Menu();
    // The topmost enabled, visible item under the touch (and inside every clipping scroll view above).
    MenuItem* itemForTouch(const Touch& touch);

private:
    void dropSelection();

    bool enabled_ = true;
    bool swallow_ = true;
    bool tracking_ = false;
    RefPtr<MenuItem> selected_;         // kept even if removed meanwhile; then it is never activated
    RefPtr<TouchListener> listener_;
};

}  // namespace eng
