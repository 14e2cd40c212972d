#pragma once
#include <string>

namespace eng {

// What plays the game in place of a person: asked before each frame what to do (queue touches, let
// time pass, stop), told after it how long the frame was. A script (ScriptRunner) is one; a program
// may hand the shell its own, one that reads the running scene to choose its next move.
class Automation {
public:
    enum class Status { Running, Finished, Quit, Failed };

    virtual ~Automation() = default;
    virtual Status beforeFrame(std::string& error) = 0;    // error: what failed, when Failed
    virtual void afterFrame(float dt) = 0;
};

}  // namespace eng
