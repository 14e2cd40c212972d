#pragma once
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Controls.h"
#include "engine/nodes/MenuItem.h"

namespace eng {

class Node;
class Renderer;

// The keyboard's and the pad's hold on buttons: a ring drawn around one focused button. The
// buttons it moves between are the enabled, visible items of the enabled, visible menus of the
// topmost modal layer (the newest open pop-up that registered a back handler), else of the whole
// running scene, in reading order (top to bottom, then left to right). Up, Left and Shift+Tab go
// back, Down, Right and Tab forward, wrapping; the first move shows the ring on the first button.
// Activate presses the focused button with a tap at its centre, queued like a finger's, so a key
// and a click do the same thing. A focused button that goes away drops the ring. While the controls
// are the move alone (a run playing) there is no ring.
class MenuFocus {
public:
    static MenuFocus& shared();

    // Makes this the controls' focus handler and the director's overlay (the shell does it).
    void install();
    bool handle(Control control);
    void draw(Renderer& renderer);
    MenuItem* focused();                // null when nothing is, or the focused button is no longer a choice
    std::vector<MenuItem*> choices() const;
    void clear() { focused_.reset(); offered_ = nullptr; ringHidden_ = false; }
    // The button a screen or pop-up opens with focused (its OK, START, YES...), so that Enter presses
    // it at once: it takes the ring as soon as it is a choice, unless a focus key moved first. Offered
    // while building, before the screen is shown.
    void offer(MenuItem* item) { offered_ = item; }
    void forget(const MenuItem* item) { if (offered_ == item) offered_ = nullptr; }   // it is being destroyed
    // A finger on a touch screen hides the ring (a phone has no key to move it) until a focus key is
    // used; the focus stays, so Enter still presses the offered button.
    void hideRingUntilKey() { ringHidden_ = true; }

    // A tap at the centre of `node`'s box on screen, through the touch queue.
    static void tap(const Node* node);

private:
    MenuFocus() = default;

    RefPtr<MenuItem> focused_;
    MenuItem* offered_ = nullptr;       // not held: an offer keeps no screen alive
    bool ringHidden_ = false;
};

}  // namespace eng
