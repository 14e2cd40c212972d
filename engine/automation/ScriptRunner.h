#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/automation/Script.h"
#include "engine/automation/TouchDrag.h"
#include "engine/base/Geometry.h"
#include "engine/input/Controls.h"

namespace eng {

// Plays a script against the running game, one frame at a time: before each frame it runs commands
// until one needs time to pass. Touches go through the director's touch dispatcher like the mouse,
// keys through Controls like the keyboard (`key` presses and releases, `hold` keeps a key down).
// `dump` writes the running scene's node tree and the sections registered with StateDump.
class ScriptRunner : public Automation {
public:
    using Screenshotter = std::function<bool(const std::string& path, std::string& error)>;

    ScriptRunner(std::vector<ScriptCommand> commands, std::string fileName, float nominalStep);

    void setScreenshotter(Screenshotter screenshotter) { screenshotter_ = std::move(screenshotter); }

    Status beforeFrame(std::string& error) override;     // error: "FILE line N: ..." when Failed
    void afterFrame(float dt) override { waitLeft_ -= dt; }

private:
    bool fail(const ScriptCommand& command, const std::string& problem, std::string& error);
    bool writeDump(const ScriptCommand& command, std::string& error);

    std::vector<ScriptCommand> commands_;
    std::string fileName_;
    float step_;
    size_t next_ = 0;
    double waitLeft_ = 0;
    long framesLeft_ = 0;
    std::optional<Control> held_;   // hold: released when its time is up
    TouchDrag drag_;
    Screenshotter screenshotter_;
};

}  // namespace eng
