#pragma once
#include <string>
#include <vector>

namespace eng {

// One line of an automation script, checked when the file is read.
struct ScriptCommand {
    enum Kind { Wait, Frames, Tap, Drag, Press, Key, Hold, Screenshot, Dump, Quit };
    Kind kind;
    int line;                       // 1-based line in the file
    std::vector<float> numbers;     // wait: seconds; frames: count; tap: x y; drag: x1 y1 x2 y2 seconds; hold: seconds
    std::string text;               // press: name; key, hold: the control's name; screenshot, dump: path
};

// Parses a script: one command per line, '#' starts a comment. False with "FILE line N: ..." on the
// first bad line.
bool parseScript(const std::string& source, const std::string& fileName, std::vector<ScriptCommand>& out,
                 std::string& error);

}  // namespace eng
