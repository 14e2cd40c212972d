#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/app/ReplayFile.h"

namespace eng {

// Writes down a game as it plays. Started before the launch, it keeps the seed, the program's own
// options and the state files (AppInfo::stateFiles) as they are in the writable directory; then
// before each frame the input queued for it and the calendar second the game will read (the clock
// is read once a frame, so the game and its replay see the same second), during the frame the
// network answers delivered, after it the frame's time.
class ReplayRecorder {
public:
    // `clock` is where the calendar second comes from: the system's, or a replay's being recorded again.
    void start(uint32_t seed, const std::map<std::string, std::string>& programOptions,
               std::function<long long()> clock);
    void beforeFrame();
    void afterFrame(float dt);
    void stop();                                    // lets go of the network and the clock
    std::string text() const { return writeReplay(replay_); }
    bool save(const std::string& path, std::string& error) const;     // atomically; error names the path
    uint64_t frames() const { return replay_.frames.size(); }

private:
    Replay replay_;
    Replay::Frame current_;
    std::function<long long()> clock_;
    long long second_ = 0;
};

// Plays a replay back: checks that this program and version recorded it, restores its state files
// into an empty writable directory, keeps the network offline (the recorded answers stand in), pins
// the calendar clock, and before each frame queues that frame's input and answers.
class ReplayPlayer {
public:
    // Reads and checks the file; false with a message naming the file (and the line).
    bool load(const std::string& path, std::string& error);
    const Replay& replay() const { return replay_; }
    // Writes the state files into the writable directory, which must hold no file; then takes over
    // the network and the clock.
    bool restore(std::string& error);

    enum class Step { Frame, Finished, Diverged };
    Step beforeFrame(float& dt, std::string& error);
    long long second() const { return second_; }
    void stop();

private:
    Replay replay_;
    std::string path_;
    size_t next_ = 0;
    long long second_ = 0;
};

}  // namespace eng
