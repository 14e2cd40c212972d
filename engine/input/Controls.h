#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

// What the keyboard and the gamepad mean to a game, named by purpose rather than by key.
enum class Control {
    Left, Right,            // held: the horizontal move; pressed: focus to the previous / next button
    Up, Down,               // focus to the previous / next button
    Next, Previous,         // Tab, Shift+Tab
    Activate,               // Enter, the pad's A: presses the focused button
    Back,                   // Escape, the pad's B and Start: closes the topmost pop-up, else pauses
    FocusLost,              // the window lost the keyboard's focus
    SaveReplay,             // F5
};

// The keyboard and the gamepad behind one queue. The window (keys, pad buttons, the stick) and
// scripts queue events; the director dispatches them in the first step of a frame, after the
// touches, so a recorder and a replay see them at the same frame as the game did.
//
// Held Left/Right and the stick make a continuous horizontal move the game reads each frame
// (horizontal(): -1 full left to 1 full right; a held key beats the stick). Presses go to handlers:
// focus moves and Activate to the focus handler (the menus' focus ring), Back to the newest back
// handler whose owner is in the running scene and visible (a pop-up's X), else to the pause
// handler, as FocusLost always does; SaveReplay to its handler. Handlers run on the main thread
// inside the frame; a press nobody handles does nothing.
class Controls {
public:
    enum class Cause { Back, FocusLost };

    struct Event {
        enum Kind { Down, Up, Axis } kind;
        Control control = Control::Left;
        float axis = 0;             // Axis: the stick, -1 to 1
    };

    static Controls& shared();

    void queueDown(Control control) { queue_.push_back({Event::Down, control, 0}); }
    void queueUp(Control control) { queue_.push_back({Event::Up, control, 0}); }
    void queueAxis(float value);
    const std::vector<Event>& queued() const { return queue_; }
    void dropQueued() { queue_.clear(); }
    void dispatchQueued();

    float horizontal() const;
    bool isHeld(Control control) const;

    // Answers true when it used the press (focus moves and Activate).
    void setFocusHandler(std::function<bool(Control)> handler) { focus_ = std::move(handler); }
    // Back while `owner` is the newest running, visible owner runs `close`. An owner's handlers go
    // when it is destroyed.
    void addBackHandler(const Node* owner, std::function<void()> close);
    void removeBackHandlersOf(const Node* owner);
    // The newest running, visible owner of a back handler: the modal layer keys work in; null if none.
    const Node* topmostBackOwner() const;
    // While `owner` runs and no owner of a back handler is shown, the keys are the move alone: Left
    // and Right only make horizontal(), and the focus keys and Activate do nothing (a run's bar has
    // the arrows; Back still pauses). Released by the owner, or when it is destroyed.
    void setMoveOwner(const Node* owner) { moveOwner_ = owner; }
    void releaseMoveOwner(const Node* owner) { if (moveOwner_ == owner) moveOwner_ = nullptr; }
    bool isMoveOnly() const;
    // Unset: Back toggles the director's pause and FocusLost pauses it.
    void setPauseHandler(std::function<void(Cause)> handler) { pause_ = std::move(handler); }
    void setSaveReplayHandler(std::function<void()> handler) { saveReplay_ = std::move(handler); }

    void clear();                   // drops queued events, held keys and back handlers (tests)

    // Script and replay names: "left", "right", "up", "down", "tab", "backtab", "enter", "escape",
    // "focuslost", "f5". False for an unknown name.
    static bool fromName(const std::string& name, Control& out);
    static const char* name(Control control);

private:
    Controls() = default;
    void press(Control control);

    struct BackHandler { const Node* owner; std::function<void()> close; };

    std::vector<Event> queue_;
    bool leftHeld_ = false, rightHeld_ = false;
    float axis_ = 0;
    std::function<bool(Control)> focus_;
    std::vector<BackHandler> back_;
    const Node* moveOwner_ = nullptr;
    std::function<void(Cause)> pause_;
    std::function<void()> saveReplay_;
};

}  // namespace eng
