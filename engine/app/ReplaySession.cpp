/*
 * Records a running game into a Replay and feeds a recorded one back to the game. The recorder
 * needs start, then beforeFrame and afterFrame around each frame, then stop; the player needs
 * load, restore, beforeFrame until it stops returning Step::Frame, then stop. Both replace the
 * WallClock source with a lambda that reads their own second_, and the recorder also observes
 * HttpClient. Those lambdas hold `this`, so the object must stay in place until stop has run.
 */
#include "engine/app/ReplaySession.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/WallClock.h"
#include "engine/input/Controls.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"

namespace eng {

void ReplayRecorder::start(uint32_t seed, const std::map<std::string, std::string>& programOptions,
                           std::function<long long()> clock) {
    clock_ = std::move(clock);
    const AppInfo& app = AppInfo::current();
    replay_ = Replay();
    replay_.program = app.name;
    replay_.version = app.version;
    replay_.seed = seed;
    second_ = clock_();
    replay_.clock = second_;
    for (const auto& option : programOptions) replay_.options.push_back(option);
    FileUtils& files = FileUtils::shared();
    for (const std::string& name : app.stateFiles) {
        // Read before the game can change them. A file that does not exist is kept as nullopt, so
        // the replay can tell it from an empty one.
        std::string path = files.getWritablePath() + name;
        replay_.files.push_back({name, files.isFileExist(path) ? files.readBytes(path) : std::nullopt});
    }
    WallClock::setSource([this] { return second_; });
    // An answer joins whichever frame is being collected. One that arrives between two frames goes
    // to the next, because beforeFrame replaces the touches and controls but leaves the answers
    // alone.
    HttpClient::shared().setObserver([this](uint64_t id, bool success, const std::vector<uint8_t>& body) {
        current_.answers.push_back({id, success, body});
    });
}

// Must run once the frame's input is queued and before the game takes it from the queues.
void ReplayRecorder::beforeFrame() {
    current_.touches = Director::shared().touchDispatcher().queued();
    current_.controls = Controls::shared().queued();
    long long now = clock_();
    if (now != second_) {
        second_ = now;
        current_.clock = now;
    }
}

void ReplayRecorder::afterFrame(float dt) {
    current_.dt = dt;
    replay_.frames.push_back(std::move(current_));
    // The moved-from clock would otherwise stay set and be recorded again for frames in which the
    // second did not change.
    current_ = {};
}

void ReplayRecorder::stop() {
    // Only the hooks are released; the recorded frames stay, so text() and save() still work
    // afterwards.
    HttpClient::shared().setObserver(nullptr);
    WallClock::setSource(nullptr);
}

bool ReplayRecorder::save(const std::string& path, std::string& error) const {
    if (!FileUtils::shared().writeFile(path, text(), &error)) {
        error = "cannot write the replay: " + error;
        return false;
    }
    return true;
}

bool ReplayPlayer::load(const std::string& path, std::string& error) {
    path_ = path;
    std::string problem;
    auto text = FileUtils::shared().readText(path, &problem);
    if (!text) {
        error = "cannot read replay \"" + path + "\"" + (problem.empty() ? "" : ": " + problem);
        return false;
    }
    if (!parseReplay(*text, path, replay_, error)) return false;
    const AppInfo& app = AppInfo::current();
    if (replay_.program != app.name) {
        error = path + " line 1: a replay of \"" + replay_.program + "\", not of " + app.name;
        return false;
    }
    if (replay_.version != app.version) {
        error = path + " line 2: recorded by " + app.name + " " + replay_.version + "; this is " + app.name + " " +
                app.version + ", and a replay plays back only in the version that recorded it";
        return false;
    }
    // The replay names the files it writes: only the program's own state files, by their plain names.
    for (const auto& [name, bytes] : replay_.files) {
        if (std::find(app.stateFiles.begin(), app.stateFiles.end(), name) == app.stateFiles.end()) {
            error = path + ": the replay carries \"" + name + "\", which is not one of " + app.name + "'s files";
            return false;
        }
    }
    return true;
}

bool ReplayPlayer::restore(std::string& error) {
    FileUtils& files = FileUtils::shared();
    const std::string& dir = files.getWritablePath();
    std::error_code ec;
    // A replay starts from its own files; it never overwrites a player's data.
    if (!std::filesystem::is_empty(dir, ec) || ec) {
        // is_empty also returns false when it fails, so `ec` decides which of the two reasons is
        // given.
        error = "--replay needs an empty data directory, and \"" + dir + "\" is " +
                (ec ? "not usable: " + ec.message() : "not empty");
        return false;
    }
    for (const auto& [name, bytes] : replay_.files) {
        // A file recorded as absent needs no action, since the directory is empty.
        if (!bytes) continue;
        if (!files.writeFile(dir + name, bytes->data(), bytes->size(), &error)) return false;
    }
    // Set before the source is installed, so the first reading is already the recorded start. The
    // clock and network are taken over only after every file is written; an earlier failure leaves
    // both as they were.
    second_ = replay_.clock;
    WallClock::setSource([this] { return second_; });
    HttpClient::shared().setOffline(true);
    return true;
}

// Finished leaves `dt` and the queues untouched. Each list is replayed in its recorded order.
ReplayPlayer::Step ReplayPlayer::beforeFrame(float& dt, std::string& error) {
    if (next_ >= replay_.frames.size()) return Step::Finished;
    const Replay::Frame& frame = replay_.frames[next_];
    TouchDispatcher& touches = Director::shared().touchDispatcher();
    for (const auto& t : frame.touches) {
        switch (t.phase) {
            case TouchDispatcher::Phase::Began: touches.queueBegan(t.location); break;
            case TouchDispatcher::Phase::Moved: touches.queueMoved(t.location); break;
            case TouchDispatcher::Phase::Ended: touches.queueEnded(t.location); break;
        }
    }
    Controls& controls = Controls::shared();
    for (const auto& c : frame.controls) {
        if (c.kind == Controls::Event::Axis) controls.queueAxis(c.axis);
        else if (c.kind == Controls::Event::Down) controls.queueDown(c.control);
        else controls.queueUp(c.control);
    }
    for (const auto& a : frame.answers) {
        if (!HttpClient::shared().deliver(a.request, a.success, a.body)) {
            // next_ counts from 0 and has not moved yet, so 41 is reported as frame 42. Input
            // queued above stays queued.
            error = path_ + ": the game went another way than the recording at frame " + std::to_string(next_ + 1) +
                    ": it has no request " + std::to_string(a.request) + " waiting for the recorded answer";
            return Step::Diverged;
        }
    }
    // Frames without a clock entry keep the second of the frame before.
    if (frame.clock) second_ = *frame.clock;
    dt = frame.dt;
    ++next_;
    return Step::Frame;
}

// The clock source holds `this`, so this must run before the player is destroyed.
void ReplayPlayer::stop() {
    WallClock::setSource(nullptr);
    HttpClient::shared().setOffline(false);
}

}  // namespace eng
