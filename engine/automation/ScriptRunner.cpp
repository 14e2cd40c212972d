/*
 * Feeds a parsed script into the running game by queuing touches and controls and by pressing
 * buttons found in the scene. Each beforeFrame call first works off what the last command left to
 * do, a drag, a frame count or a timed wait, and only then reads on. Commands that need no time
 * run one after another in the same call. afterFrame must be called with each frame's duration,
 * since that alone shortens a wait.
 */
#include "engine/automation/ScriptRunner.h"

#include <cmath>

#include "engine/automation/SceneDump.h"
#include "engine/input/Controls.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Float steps add up to slightly less than the time asked for; this much shortfall counts as done.
constexpr double kTimeTolerance = 1e-4;
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName, float nominalStep)
    : commands_(std::move(commands)), fileName_(std::move(fileName)), step_(nominalStep) {}

// Always returns false, so writeDump can end its expression with it.
bool ScriptRunner::fail(const ScriptCommand& command, const std::string& problem, std::string& error) {
    error = fileName_ + " line " + std::to_string(command.line) + ": " + problem;
    return false;
}

bool ScriptRunner::writeDump(const ScriptCommand& command, std::string& error) {
    std::string problem;
    return writeDumpFile(command.text, problem) || fail(command, problem, error);
}

ScriptRunner::Status ScriptRunner::beforeFrame(std::string& error) {
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    for (;;) {
        // A drag's last step still returns true, so the next command is read one call later.
        if (drag_.step(touches)) return Status::Running;
        // Counts calls, not time: `frames 3` returns Running from three calls, the first being the
        // one that read the command, and the fourth reads on.
        if (framesLeft_ > 0) { --framesLeft_; return Status::Running; }
        if (waitLeft_ > kTimeTolerance) return Status::Running;
        // Reached only once the wait is over. Standing before the end-of-script test, it also
        // releases a control held by the script's last command.
        if (held_) {
            Controls::shared().queueUp(*held_);
            held_.reset();
        }
        if (next_ >= commands_.size()) return Status::Finished;

        // Input is held while the scene changes, so touches wait for the new scene as a player's would.
        ScriptCommand::Kind kind = commands_[next_].kind;
        bool isInput = kind == ScriptCommand::Tap || kind == ScriptCommand::Drag || kind == ScriptCommand::Press ||
                       kind == ScriptCommand::Key || kind == ScriptCommand::Hold;
        // Tested before next_ advances, so the same command is tried again next frame. Waits,
        // dumps and screenshots still run during a transition.
        if (isInput && Director::shared().isTransitioning()) return Status::Running;
        const ScriptCommand& c = commands_[next_++];
        switch (c.kind) {
            case ScriptCommand::Wait:
                // Assigned rather than added: afterFrame keeps subtracting when no wait is on, so
                // the old value may be far below zero.
                waitLeft_ = c.numbers[0];
                break;
            case ScriptCommand::Frames:
                framesLeft_ = static_cast<long>(c.numbers[0]);
                break;
            case ScriptCommand::Tap:
                touches.queueBegan({c.numbers[0], c.numbers[1]});
                touches.queueEnded({c.numbers[0], c.numbers[1]});
                framesLeft_ = 1;        // the tap is handled before the next command runs
                break;
            // With a step of 1/60, a drag of 0.5 seconds takes 30 frames. start() queues only the
            // beginning; the loop then comes round to step(), so the first move is queued in this
            // same call.
            case ScriptCommand::Drag:
                // In 64 bits: the longest drag at the finest step is far more frames than an int holds.
                drag_.start(touches, {c.numbers[0], c.numbers[1]}, {c.numbers[2], c.numbers[3]},
                            std::llround(static_cast<double>(c.numbers[4]) / step_));
                break;
            case ScriptCommand::Press: {
                Node* button = findPressable(Director::shared().runningScene(), c.text);
                if (!button) {
                    fail(c, "press: no visible, enabled button \"" + c.text + "\"", error);
                    return Status::Failed;
                }
                MenuFocus::tap(button);
                framesLeft_ = 1;
                break;
            }
            case ScriptCommand::Key:
            case ScriptCommand::Hold: {
                Control control = Control::Left;
                Controls::fromName(c.text, control);       // checked when the script was read
                Controls::shared().queueDown(control);
                if (c.kind == ScriptCommand::Key) {
                    // Down and up enter the queue together, so the press counts even though the
                    // key is never held across a frame.
                    Controls::shared().queueUp(control);
                    framesLeft_ = 1;
                } else {
                    held_ = control;
                    // Shares the wait counter with `wait`; held_ is what makes its end release the
                    // control.
                    waitLeft_ = c.numbers[0];
                }
                break;
            }
            case ScriptCommand::Screenshot: {
                std::string problem;
                if (!screenshotter_ || !screenshotter_(c.text, problem)) {
                    fail(c, "screenshot: " + (problem.empty() ? std::string("not available") : problem), error);
                    return Status::Failed;
                }
                break;
            }
            case ScriptCommand::Dump:
                if (!writeDump(c, error)) return Status::Failed;
                break;
            case ScriptCommand::Quit:
                return Status::Quit;
        }
    }
}

}  // namespace eng
