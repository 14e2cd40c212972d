#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

// Everything a game needs to play itself again exactly: who recorded it, the seed, the calendar
// time it started at, the program's own options, the player's files it started from, and frame by
// frame the input and the network answers that frame took and the frame's time.
struct Replay {
    // Raised whenever a recorded game would play out differently: 2 since the field's shake stopped
    // moving bodies.
    static constexpr int kFormat = 2;

    struct HttpAnswer { uint64_t request = 0; bool success = false; std::vector<uint8_t> body; };
    struct Frame {
        float dt = 0;
        std::vector<TouchDispatcher::Event> touches;
        std::vector<Controls::Event> controls;
        std::vector<HttpAnswer> answers;
        std::optional<long long> clock;     // the calendar second from this frame on, when it changed
    };

    std::string program, version;
    uint32_t seed = 0;
    long long clock = 0;            // seconds since 1970 at the start
    std::vector<std::pair<std::string, std::string>> options;      // the program's own: name, value
    std::vector<std::pair<std::string, std::optional<std::vector<uint8_t>>>> files;   // nothing: absent
    std::vector<Frame> frames;
};

// The text form, one record per line, readable and diffable:
//   <program> replay 2            the header: program and format
//   version <v>                   the program's version
//   seed <n> / clock <s>          the random seed, the start's calendar time
//   option <name> [<value>]       a program option given at the start (zero or more)
//   file <name> <base64> | file <name> absent      a state file as the game found it
//   touch began|moved|ended <x> <y>, key down|up <name>, axis <value>, http <id> ok <base64> | http <id> failed,
//   clock <s>                     what the next frame dispatches or delivers, in order, and the calendar
//                                 second it reads when that changed
//   frame <dt>                    a frame ran for dt seconds
//   end <frames>                  the last line: the number of frames; a file without it is cut short
// Numbers are written so that they read back to the same float.
std::string writeReplay(const Replay& replay);

// Checks the whole text; false with "FILE line N: ..." naming the first bad line (a text cut short
// names the line after its last). Program, format and version are checked by the caller.
bool parseReplay(const std::string& text, const std::string& fileName, Replay& out, std::string& error);

}  // namespace eng
