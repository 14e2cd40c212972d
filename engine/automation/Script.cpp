/*
 * Turns the text of an automation script into a list of commands, stopping at the first line it
 * cannot accept. parseScript cuts the source into lines, drops comments and blanks, and hands what
 * is left to parseLine, which looks up the first word in kSyntax and lets that row decide how the
 * rest is read. Numbers stay doubles until the range checks have passed and only then become the
 * floats a command keeps. An error is built in two steps: parseLine says what is wrong,
 * parseScript puts the file name and line number in front.
 */
#include "engine/automation/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/base/Quote.h"
#include "engine/input/Controls.h"

namespace eng {

namespace {

struct Syntax {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;                // numeric arguments expected
    bool text;                  // takes the rest of the line as one argument
    bool control;               // the first argument names a key (Controls::fromName)
    const char* usage;
};

// A row with text set returns from parseLine before the number checks, so its number count is not
// looked at. With control set, the count covers only what follows the key name: hold has 1, for
// its seconds.
constexpr Syntax kSyntax[] = {
    {"wait", ScriptCommand::Wait, 1, false, false, "wait SECONDS"},
    {"frames", ScriptCommand::Frames, 1, false, false, "frames COUNT"},
    {"tap", ScriptCommand::Tap, 2, false, false, "tap X Y"},
    {"drag", ScriptCommand::Drag, 5, false, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"press", ScriptCommand::Press, 0, true, false, "press NAME"},
    {"key", ScriptCommand::Key, 0, false, true, "key NAME"},
    {"hold", ScriptCommand::Hold, 1, false, true, "hold NAME SECONDS"},
    {"screenshot", ScriptCommand::Screenshot, 0, true, false, "screenshot FILE.png"},
    {"dump", ScriptCommand::Dump, 0, true, false, "dump FILE.json"},
    {"quit", ScriptCommand::Quit, 0, false, false, "quit"},
};

// Longer than any game time a script needs, short enough that a float step still counts it down.
constexpr double kMaxSeconds = 1e6;
// A float counts frames exactly up to 2^24; checked before the count becomes a float.
constexpr double kMaxFrames = 16777216;

// Checked as a double, before it becomes the float a command keeps, so no bound is judged on a
// rounded value.
bool parseNumber(const std::string& word, double& out) {
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // The end pointer must reach the end of the word, so "5s" is refused. strtod also accepts
    // "inf" and "nan"; isfinite turns those away.
    if (errno || word.empty() || end != word.c_str() + word.size() || !std::isfinite(out)) return false;
    return std::isfinite(static_cast<float>(out));      // beyond a float's range
}

// Tabs separate words; any other control byte (a NUL, a form feed) would make a line say one thing
// and do another.
const char* controlByte(const std::string& line) {
    for (char c : line) {
        // Where char is signed, the bytes of a UTF-8 name would be negative and fall below 0x20,
        // so they are compared unsigned.
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) return "a control character";
    }
    return nullptr;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool parseLine(const std::string& body, int lineNo, ScriptCommand& out, std::string& problem) {
    std::istringstream in(body);
    std::string name;
    in >> name;
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
        if (name == s.name) syntax = &s;
    if (!syntax) { problem = "unknown command " + quote(name, 40); return false; }
    out = ScriptCommand{syntax->kind, lineNo, {}, {}};
    // The body arrives trimmed, so the name starts at offset 0 and its length is where the
    // arguments begin.
    std::string rest = trim(body.substr(name.size()));
    if (syntax->text) {
        if (rest.empty()) { problem = std::string("missing argument; usage: ") + syntax->usage; return false; }
        // Inner spaces are kept: "press Play again" gives "Play again".
        out.text = rest;
        return true;
    }
    if (syntax->control) {
        std::istringstream words(rest);
        std::string control;
        words >> control;
        Control known;
        if (!Controls::fromName(control, known)) {
            problem = (control.empty() ? std::string("missing key name") : "unknown key \"" + control + "\"") +
                      "; keys: left right up down tab backtab enter escape focuslost f5; usage: " + syntax->usage;
            return false;
        }
        out.text = control;
        // Only what follows the key name goes on to the number parsing: "left 0.5" leaves "0.5".
        rest = trim(rest.substr(rest.find(control) + control.size()));
    }
    if (syntax->numbers == 0 && !rest.empty()) {
        problem = std::string("takes no arguments; usage: ") + syntax->usage;
        return false;
    }
    std::istringstream args(rest);
    std::string word;
    std::vector<double> numbers;
    while (args >> word) {
        double value = 0;
        if (!parseNumber(word, value)) { problem = quote(word, 40) + " is not a number; usage: " + syntax->usage; return false; }
        numbers.push_back(value);
    }
    // Must come before the checks below, which index into numbers and rely on the count being
    // right.
    if (static_cast<int>(numbers.size()) != syntax->numbers) {
        problem = std::string("expected ") + std::to_string(syntax->numbers) + " number(s); usage: " + syntax->usage;
        return false;
    }
    if ((out.kind == ScriptCommand::Wait || out.kind == ScriptCommand::Frames) && numbers[0] < 0) {
        problem = std::string("the value must not be negative; usage: ") + syntax->usage;
        return false;
    }
    if (out.kind == ScriptCommand::Frames && (numbers[0] != std::floor(numbers[0]) || numbers[0] > kMaxFrames)) {
        problem = "frames takes a whole number from 0 to 16777216";
        return false;
    }
    if (out.kind == ScriptCommand::Hold && numbers[0] < 0) {
        problem = "a key cannot be held for negative time";
        return false;
    }
    if (out.kind == ScriptCommand::Drag && numbers[4] < 0) {
        problem = "a drag cannot take negative time";
        return false;
    }
    const bool timed = out.kind == ScriptCommand::Wait || out.kind == ScriptCommand::Drag || out.kind == ScriptCommand::Hold;
    // Seconds are the last argument of each timed command: the only one of wait and hold, the
    // fifth of drag.
    if (timed && numbers.back() > kMaxSeconds) {
        problem = std::string(syntax->name) + " takes at most 1000000 seconds; usage: " + syntax->usage;
        return false;
    }
    for (double n : numbers) out.numbers.push_back(static_cast<float>(n));
    return true;
}

}  // namespace

// Commands are appended to out, which is not cleared first; on failure it still holds those from
// the lines before the bad one.
bool parseScript(const std::string& source, const std::string& fileName, std::vector<ScriptCommand>& out,
                 std::string& error) {
    // (A byte-order mark, which Windows editors put first, would make the first command unknown.)
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(source.starts_with(kByteOrderMark) ? source.substr(kByteOrderMark.size()) : source);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();   // a file with Windows line ends
        // Looks at the whole line before the comment is cut off, so a control character inside a
        // comment is refused too.
        if (const char* bad = controlByte(line)) {
            error = fileName + " line " + std::to_string(lineNo) + ": the line holds " + bad + ": " + quote(line, 40);
            return false;
        }
        // The first # ends the line even inside a text argument, so a name or file containing one
        // cannot be written in a script.
        size_t hash = line.find('#');
        std::string body = trim(hash == std::string::npos ? line : line.substr(0, hash));
        if (body.empty()) continue;
        ScriptCommand command;
        std::string problem;
        if (!parseLine(body, lineNo, command, problem)) {
            error = fileName + " line " + std::to_string(lineNo) + ": " + problem;
            return false;
        }
        out.push_back(std::move(command));
    }
    return true;
}

}  // namespace eng
