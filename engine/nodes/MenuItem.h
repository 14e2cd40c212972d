#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace eng {

// Something a Menu can press: enabled or not, selected while a finger is on it, a callback on release.
// Colour and opacity cascade to its children (a caption label, an icon). Anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Called by the menu: a finger went down on it / left it / was lifted on it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();            // runs the callback if enabled

    Rect rect() const { return getBoundingBox(); }      // in the menu's space
    const char* className() const override { return "MenuItem"; }
    void describe(NodeDescription& out) const override;

protected:
    MenuItem();
    ~MenuItem() override;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
