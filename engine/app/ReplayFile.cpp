/*
 * Turns a Replay into text, one record per line, and reads such text back with strict checks. The
 * reader walks the text once, splits each line into words and converts the number and base64
 * words. Input lines gather in one pending frame until a "frame" line closes it, so a frame's
 * input stands before its time in both directions. The reader stops at the first line it cannot
 * accept, so a change to what is written needs the matching change in what is read.
 */
#include "engine/app/ReplayFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Base64.h"

namespace eng {

namespace {

// Indexed by the number of a touch phase when writing, and the index found is cast back to a phase
// when reading, so the order must match TouchDispatcher::Phase.
constexpr const char* kPhases[] = {"began", "moved", "ended"};

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);      // nine digits read back to the same float
    return text;
}

// Splits at every single space and keeps empty words: "a  b" gives "a", "" and "b", and an empty
// line gives one empty word. Callers can therefore read w[0] without a check, and a record whose
// last value is empty still has its full word count.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= line.size()) {
        size_t space = line.find(' ', start);
        if (space == std::string::npos) space = line.size();
        out.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return out;
}

bool parseFloat(const std::string& word, float& out) {
    if (word.empty() || word.size() > 40) return false;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return !errno && *end == '\0' && std::isfinite(out);
}

// The first-character test refuses the leading blanks and "+" that strtoll would accept. The range
// is checked as long long before the cast, so a seed of 4294967296 is refused instead of wrapping
// to 0; both bounds must themselves fit in a long long. `out` changes only on success.
template <typename Int>
bool parseWhole(const std::string& word, Int low, Int high, Int& out) {
    if (word.empty() || word.size() > 20 || !(word[0] == '-' || (word[0] >= '0' && word[0] <= '9'))) return false;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(word.c_str(), &end, 10);
    if (errno || *end || value < static_cast<long long>(low) || value > static_cast<long long>(high)) return false;
    out = static_cast<Int>(value);
    return true;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Reads the lines one by one; every check names the line it failed on.
class Reader {
public:
    // Keeps references only, so the text, the file name and the error string must outlive the
    // reader.
    Reader(const std::string& text, const std::string& fileName, std::string& error)
        : text_(text), fileName_(fileName), error_(error) {}

    bool run(Replay& out) {
        std::string line;
        if (!next(line)) { lineNo_ = 1; return fail("not a replay: the file is empty"); }
        if (!header(line, out)) return false;
        std::vector<std::string> w;
        if (!expect("version", 2, w)) return false;
        out.version = w[1];
        if (!expect("seed", 2, w)) return false;
        if (!parseWhole<uint32_t>(w[1], 0, UINT32_MAX, out.seed)) return fail("the seed is not a whole number from 0 to 4294967295");
        if (!expect("clock", 2, w)) return false;
        if (!parseWhole<long long>(w[1], -(1LL << 40), 1LL << 40, out.clock)) return fail("the clock is not a time in seconds");

        // Holds the input read since the last "frame" line; it lives outside the loop because one
        // frame spans several lines.
        Replay::Frame frame;
        bool inBody = false;
        while (next(line)) {
            w = words(line);
            const std::string& kind = w[0];
            if (kind == "end") return end(w, frame, out);
            if (!inBody && kind == "option") {
                if (w.size() < 2 || w[1].rfind("--", 0) != 0) return fail("an option is \"option --NAME [VALUE]\"");
                // Cut from the raw line rather than from the words, so spaces in the value
                // survive: in "option --name a b" the value starts at 6 + 6 + 2 = 14 and is "a b".
                std::string value = w.size() > 2 ? line.substr(kind.size() + w[1].size() + 2) : "";
                out.options.push_back({w[1], value});
                continue;
            }
            if (!inBody && kind == "file") {
                if (!file(w, out)) return false;
                continue;
            }
            // From the first input or frame line on, "option" and "file" lines are no longer taken
            // here and fail in body() as unknown.
            inBody = true;
            if (!body(w, frame, out)) return false;
        }
        ++lineNo_;
        return fail("the replay ends before its \"end\" line: the file is cut short");
    }

private:
    // Only '\n' ends a line, and a final one opens no extra empty line. A '\r' stays in the last
    // word, so a header ending in "2\r" fails as a format that is not a number.
    bool next(std::string& line) {
        if (at_ >= text_.size()) return false;
        ++lineNo_;
        size_t newline = text_.find('\n', at_);
        if (newline == std::string::npos) {
            // A last line with no line break was cut off mid-write.
            line = text_.substr(at_);
            at_ = text_.size();
            cutShort_ = true;
            return true;
        }
        line = text_.substr(at_, newline - at_);
        at_ = newline + 1;
        return true;
    }

    // Returns false so that a check can report and leave in one statement. Once the unfinished
    // last line has been reached, the problem is reported as a cut, since half a word can fail any
    // check.
    bool fail(const std::string& problem) {
        error_ = fileName_ + " line " + std::to_string(lineNo_) + ": " +
                 (cutShort_ ? "the line is cut short (" + problem + ")" : problem);
        return false;
    }

    bool expect(const char* kind, size_t count, std::vector<std::string>& w) {
        std::string line;
        // next() counts only lines it delivers, so the count moves on by one to name the line that
        // should have been there.
        if (!next(line)) { ++lineNo_; return fail(std::string("the replay ends before its \"") + kind + "\" line"); }
        w = words(line);
        if (w[0] != kind || w.size() != count) return fail(std::string("expected \"") + kind + " ...\"");
        return true;
    }

    bool header(const std::string& line, Replay& out) {
        std::vector<std::string> w = words(line);
        if (w.size() != 3 || w[1] != "replay" || w[0].empty()) return fail("not a replay (it starts with \"PROGRAM replay FORMAT\")");
        int format = 0;
        if (!parseWhole<int>(w[2], 0, 1 << 30, format)) return fail("not a replay: the format is not a number");
        // Lower and higher formats are both refused, with different messages: 1 is told it comes
        // from an older build, 3 only which format is read here.
        if (format < Replay::kFormat)
            return fail("replay format " + w[2] + " was recorded by an older build, whose games play out differently; "
                        "this program plays back format " + std::to_string(Replay::kFormat) + " only");
        if (format != Replay::kFormat)
            return fail("replay format " + w[2] + "; this program reads format " + std::to_string(Replay::kFormat));
        out.program = w[0];
        return true;
    }

    bool file(const std::vector<std::string>& w, Replay& out) {
        if (w.size() != 3) return fail("a file is \"file NAME BASE64\" or \"file NAME absent\"");
        if (!isPlainName(w[1])) return fail("\"" + w[1] + "\" is not a plain file name");
        for (const auto& [name, bytes] : out.files)
            if (name == w[1]) return fail("the file \"" + w[1] + "\" is given twice");
        // Tested before decoding, because the letters of "absent" are also base64 characters. An
        // absent file is stored as nullopt, which stays distinct from a file that exists with no
        // bytes.
        if (w[2] == "absent") {
            out.files.push_back({w[1], std::nullopt});
            return true;
        }
        auto bytes = decodeBase64(w[2]);
        if (!bytes) return fail("the contents of \"" + w[1] + "\" are not base64");
        out.files.push_back({w[1], std::move(*bytes)});
        return true;
    }

    bool body(const std::vector<std::string>& w, Replay::Frame& frame, Replay& out) {
        const std::string& kind = w[0];
        if (kind == "frame") {
            if (w.size() != 2 || !parseFloat(w[1], frame.dt) || frame.dt <= 0 || frame.dt > 1)
                return fail("a frame is \"frame SECONDS\", above 0 and at most 1");
            out.frames.push_back(std::move(frame));
            // Moving from the frame leaves its clock set, and the next frame's clock line would
            // then be refused as a second one.
            frame = {};
            return true;
        }
        if (kind == "touch") {
            TouchDispatcher::Event e{TouchDispatcher::Phase::Began, {}};
            int phase = -1;
            // A wrong word count leaves the phase at -1, which ends the test below before w[2] and
            // w[3] are read.
            for (int i = 0; i < 3; ++i)
                if (w.size() == 4 && w[1] == kPhases[i]) phase = i;
            if (phase < 0 || !parseFloat(w[2], e.location.x) || !parseFloat(w[3], e.location.y))
                return fail("a touch is \"touch began|moved|ended X Y\"");
            e.phase = static_cast<TouchDispatcher::Phase>(phase);
            frame.touches.push_back(e);
            return true;
        }
        if (kind == "key") {
            Control control;
            if (w.size() != 3 || (w[1] != "down" && w[1] != "up") || !Controls::fromName(w[2], control))
                return fail("a key is \"key down|up NAME\" with a known key name");
            frame.controls.push_back({w[1] == "down" ? Controls::Event::Down : Controls::Event::Up, control, 0});
            return true;
        }
        if (kind == "axis") {
            float value = 0;
            if (w.size() != 2 || !parseFloat(w[1], value) || value < -1 || value > 1)
                return fail("an axis is \"axis VALUE\" from -1 to 1");
            // Control::Left only fills the field; writeReplay does not write the control of an
            // axis event.
            frame.controls.push_back({Controls::Event::Axis, Control::Left, value});
            return true;
        }
        if (kind == "clock") {
            long long second = 0;
            if (w.size() != 2 || frame.clock || !parseWhole<long long>(w[1], -(1LL << 40), 1LL << 40, second))
                return fail("a clock is \"clock SECONDS\", once a frame");
            frame.clock = second;
            return true;
        }
        if (kind == "http") {
            Replay::HttpAnswer answer;
            // Ties the word count to the outcome, so w[3] exists whenever the answer is "ok". An
            // empty body after "ok " still counts as the fourth word.
            bool shaped = (w.size() == 3 && w[2] == "failed") || (w.size() == 4 && w[2] == "ok");
            if (!shaped || !parseWhole<uint64_t>(w[1], 1, uint64_t(1) << 62, answer.request))
                return fail("an answer is \"http ID ok BASE64\" or \"http ID failed\"");
            answer.success = w[2] == "ok";
            if (answer.success) {
                auto body = decodeBase64(w[3]);
                if (!body) return fail("the answer's body is not base64");
                answer.body = std::move(*body);
            }
            frame.answers.push_back(std::move(answer));
            return true;
        }
        return fail("unknown line \"" + kind + "\"");
    }

    // Accepts the text only if nothing is left over: no input waiting for a frame, the same frame
    // count as was read, a line break after the count, and not even an empty line behind it.
    bool end(const std::vector<std::string>& w, const Replay::Frame& pending, const Replay& out) {
        size_t count = 0;
        if (w.size() != 2 || !parseWhole<size_t>(w[1], 0, SIZE_MAX / 2, count)) return fail("the end is \"end FRAMES\"");
        if (!pending.touches.empty() || !pending.controls.empty() || !pending.answers.empty() || pending.clock)
            return fail("input after the last frame");
        if (count != out.frames.size())
            return fail("the end counts " + w[1] + " frames but the replay has " + std::to_string(out.frames.size()));
        if (cutShort_) return fail("the end line has no line break");
        // Moves the count on so that the message names the first line after the end.
        if (at_ < text_.size()) { ++lineNo_; return fail("text after the end line"); }
        return true;
    }

    const std::string& text_;
    const std::string& fileName_;
    std::string& error_;
    size_t at_ = 0;
    int lineNo_ = 0;
    bool cutShort_ = false;
};

}  // namespace

// Writes the values unchecked, so the caller must supply what parseReplay accepts: a non-empty
// program name, no spaces in program, version or file names, option names starting with "--", no
// line breaks in values, finite coordinates, and frame times above 0 and at most 1.
std::string writeReplay(const Replay& replay) {
    std::string out = replay.program + " replay " + std::to_string(Replay::kFormat) + "\n";
    out += "version " + replay.version + "\n";
    out += "seed " + std::to_string(replay.seed) + "\n";
    out += "clock " + std::to_string(replay.clock) + "\n";
    for (const auto& [name, value] : replay.options) out += "option " + name + (value.empty() ? "" : " " + value) + "\n";
    for (const auto& [name, bytes] : replay.files)
        out += "file " + name + " " + (bytes ? encodeBase64(*bytes) : std::string("absent")) + "\n";
    for (const Replay::Frame& frame : replay.frames) {
        // Order is kept within touches, within controls and within answers, but not between these
        // groups, as a Frame stores them in separate lists.
        for (const auto& t : frame.touches)
            out += std::string("touch ") + kPhases[int(t.phase)] + " " + number(t.location.x) + " " + number(t.location.y) + "\n";
        for (const auto& c : frame.controls) {
            if (c.kind == Controls::Event::Axis) out += "axis " + number(c.axis) + "\n";
            else out += std::string("key ") + (c.kind == Controls::Event::Down ? "down " : "up ") + Controls::name(c.control) + "\n";
        }
        for (const auto& a : frame.answers)
            out += "http " + std::to_string(a.request) + (a.success ? " ok " + encodeBase64(a.body) : std::string(" failed")) + "\n";
        // Must come before the "frame" line; after it, the reader would give the clock to the
        // following frame.
        if (frame.clock) out += "clock " + std::to_string(*frame.clock) + "\n";
        out += "frame " + number(frame.dt) + "\n";
    }
    out += "end " + std::to_string(replay.frames.size()) + "\n";
    return out;
}

// Clears `out` first. After a failure it holds whatever was read before the bad line, so use it
// only when this returns true; `error` is written only on failure.
bool parseReplay(const std::string& text, const std::string& fileName, Replay& out, std::string& error) {
    out = Replay();
    return Reader(text, fileName, error).run(out);
}

}  // namespace eng
