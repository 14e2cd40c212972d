/*
 * Runs a button's callback on activation and tells the menu focus when the button is destroyed.
 */
#include "engine/nodes/MenuItem.h"

#include "engine/nodes/MenuFocus.h"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

// The focus keeps an offered item as a bare pointer, which would dangle without this.
MenuItem::~MenuItem() { MenuFocus::shared().forget(this); }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Callback keep = callback_;     // the callback may replace or remove this item
    RefPtr<Node> self(this);
    keep();
}

void MenuItem::describe(NodeDescription& out) const {
    out.isButton = true;
    out.enabled = enabled_;
}

}  // namespace eng
