#include "Monkey.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "Ledger.h"
#include "engine/automation/SceneDump.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "common/core/GameData.h"
#include "common/core/SceneFlow.h"
#include "run/field/scene/GameDirector.h"

namespace {

constexpr long kMaxTransitionFrames = 600;     // 10 s of game time; the longest fade is 0.3 s
constexpr long kIdleSteps = 40;                 // steps with nothing to press before a round trip

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Error lines the game logs on purpose in play: none so far. Each entry is a regular expression.
const std::vector<std::regex>& expectedErrors() {
    static const std::vector<std::regex> expected = {};
    return expected;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {
    eng::setLogObserver([this](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors_.push_back(line);
    });
    startedAt_ = now();
    watchdog_ = std::thread([this] { watch(); });
}

Monkey::~Monkey() {
    eng::setLogObserver(nullptr);
    stopWatch_ = true;
    watchdog_.join();
}

void Monkey::watch() {
    long long seen = -1;
    double since = now();
    while (!stopWatch_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        long long beat = heartbeat_.load();
        if (beat != seen) { seen = beat; since = now(); continue; }
        if (now() - since > options_.watchdogSeconds) {
            std::fprintf(stderr, "soak: HANG: frame %lld ran longer than %.0f s (seed %u, step %ld)\n", beat,
                         options_.watchdogSeconds, options_.seed, step_);
            std::fflush(stderr);
            _exit(3);
        }
    }
}

void Monkey::afterFrame(float dt) {
    ++heartbeat_;
    if (!options_.recordPath.empty()) record();
}

// One line per frame whose stored state differs from the frame before: the frame, the database's
// values and the settings file, so a kill test can ask which whole states a frame may leave behind.
void Monkey::record() {
    const std::string& dir = options_.dataDir;
    PlayerState stored;
    std::string error;
    std::string line = readFileState(dir + "/UserData.sqlite", stored, error) ? stored.describe() : "unreadable";
    std::string settings = readWhole(dir + "/usersettings.conf");
    for (char& c : settings) if (c == '\n') c = '|';
    line += " settings " + settings;
    if (line == lastRecord_) return;
    lastRecord_ = line;
    std::ofstream out(options_.recordPath, std::ios::app);
    out << eng::Director::shared().frameCount() << " " << line << "\n";
}

bool Monkey::check(std::string& error) {
    for (const std::string& line : errors_) {
        bool known = false;
        for (const auto& pattern : expectedErrors()) known = known || std::regex_search(line, pattern);
        if (!known) {
            error = "error logged: " + line;
            return false;
        }
    }
    errors_.clear();
    PlayerState memory, stored;
    std::string phase;
    if (!readMemoryState(memory, error, &phase)) return false;
    if (!phase.empty()) ++phases_[phase];
    phase_ = phase;
    if (!readFileState(options_.dataDir + "/UserData.sqlite", stored, error)) return false;
    if (!(memory == stored)) {
        error = "the database disagrees with memory:\n  memory   " + memory.describe() + "\n  database " +
                stored.describe();
        return false;
    }
    if (started_) {
        std::string kind = Ledger::explain(last_, memory, error);
        if (kind.empty()) return false;
        if (kind != "none") ++transactions_[kind];
    }
    started_ = true;
    last_ = memory;

    eng::Scene* scene = eng::Director::shared().runningScene();
    if (scene && scene != scene_) {
        scene_ = scene;
        ++scenesEntered_[scene->className()];
        if (!phase.empty()) ++runs_;
        if (memory_.empty() || (phase.empty() && runs_ > memory_.back().trip)) sampleMemory();
    }
    return true;
}

void Monkey::sampleMemory() {
    struct mallinfo2 heap = mallinfo2();
    memory_.push_back({runs_, residentKb(), static_cast<long>((heap.uordblks + heap.hblkhd) / 1024),
                       eng::TextureCache::shared().count(), static_cast<long>(eng::TextureCache::shared().bytes() / 1024),
                       eng::Ref::liveCount()});
}

// The memory round trip, as the end screen's menu button and the menu's start do it: the managers
// end, the menu slides in; later a run at a random stage cross-fades in.
bool Monkey::roundTrip() {
    if (phase_ == "over") {
        GameDirector::getInstance()->endManagers();
        eng::Director::shared().resume();      // a run left from its pause screen is paused
        SceneFlow::shared()->showMenu();
        menuSteps_ = 0;
        idleSteps_ = 0;
        lastAction_ = "round trip to the menu";
        return true;
    }
    if (phase_.empty() && ++menuSteps_ > 3) {
        static constexpr int kStages[] = {1, 9, 10, 150, 3600, 5001};
        GameData::getInstance()->stageNum = kStages[std::uniform_int_distribution<int>(0, 5)(random_)];
        SceneFlow::shared()->showGame();
        lastAction_ = "round trip to a run at stage " + std::to_string(GameData::getInstance()->stageNum);
        return true;
    }
    return false;
}

void Monkey::chooseNext() {
    std::vector<eng::Node*> buttons = eng::pressableButtons(eng::Director::shared().runningScene());
    // A finished run counts as idle whatever it shows: its end screen's own menu button had its chances.
    idleSteps_ = buttons.empty() || phase_ == "over" ? idleSteps_ + 1 : 0;
    // A screen with nothing to press for a while (a finished run without its end screen, a menu
    // without buttons) is left the way the game's own buttons would leave it.
    if ((options_.roundTrips > 0 || idleSteps_ > kIdleSteps) && roundTrip()) {
        framesLeft_ = 1;
        return;
    }
    auto uniform = [this](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); };
    auto frames = [this](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random_); };
    const eng::Size design = eng::Director::kDesignSize;
    eng::TouchDispatcher& touches = eng::Director::shared().touchDispatcher();
    double roll = uniform(0, 1);
    // In play the one button is the pause: pressed at every other step no run would reach its end.
    const double pressShare = phase_ == "playing" ? 0.03 : 0.55;
    if (roll < pressShare && !buttons.empty()) {
        eng::Node* button = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random_)];
        eng::Rect box = button->getWorldBoundingBox();
        eng::Vec2 at{box.midX(), box.midY()};
        touches.queueBegan(at);
        touches.queueEnded(at);
        eng::NodeDescription d;
        button->describe(d);
        lastAction_ = "press " + (d.picture.empty() ? std::string(button->className()) : d.picture);
        framesLeft_ = frames(1, 30);
    } else if (roll < 0.70) {
        eng::Vec2 at{static_cast<float>(uniform(0, design.width)), static_cast<float>(uniform(0, design.height))};
        touches.queueBegan(at);
        touches.queueEnded(at);
        lastAction_ = "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
        framesLeft_ = frames(1, 10);
    } else if (roll < 0.85) {
        const eng::Vec2 from{static_cast<float>(uniform(0, design.width)), static_cast<float>(uniform(0, design.height))};
        const eng::Vec2 to{static_cast<float>(uniform(0, design.width)), static_cast<float>(uniform(0, design.height))};
        drag_.start(touches, from, to, frames(2, 60));
        lastAction_ = "drag";
    } else {
        framesLeft_ = frames(10, 240);
        lastAction_ = "wait " + std::to_string(framesLeft_) + " frames";
    }
}

eng::Automation::Status Monkey::beforeFrame(std::string& error) {
    eng::Director& director = eng::Director::shared();
    long long frame = static_cast<long long>(director.frameCount());
    if (options_.killFrame >= 0 && frame == options_.killFrame) {
        long delay = options_.killDelayMicros;
        std::thread([delay] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            raise(SIGKILL);
        }).detach();
    }
    // Nothing of the next frame may run: the kill lands in the frame asked for or just after it.
    if (options_.killFrame >= 0 && frame > options_.killFrame)
        for (;;) pause();

    eng::TouchDispatcher& touches = director.touchDispatcher();
    if (drag_.step(touches)) return Status::Running;
    if (framesLeft_ > 0) { --framesLeft_; return Status::Running; }
    // A scene change that never ends is a hang too, though frames go on.
    if (director.isTransitioning()) {
        if (++transitionFrames_ < kMaxTransitionFrames) return Status::Running;
        error = "soak: HANG: a scene change has lasted " + std::to_string(transitionFrames_) + " frames (seed " +
                std::to_string(options_.seed) + ", step " + std::to_string(step_) + ")";
        return Status::Failed;
    }
    transitionFrames_ = 0;

    if (!check(error)) {
        error = "soak: FAILED at step " + std::to_string(step_) + " (seed " + std::to_string(options_.seed) +
                ", frame " + std::to_string(frame) + ", after " + lastAction_ + "): " + error +
                "\nsoak: replay with: ./dev soak --replay " + std::to_string(options_.seed) + " " +
                std::to_string(step_) + " (add --rich 1 if this play had it)";
        return Status::Failed;
    }
    bool outOfSteps = options_.steps >= 0 && step_ >= options_.steps;
    bool outOfTime = options_.steps < 0 && options_.roundTrips == 0 && now() - startedAt_ >= options_.seconds;
    bool outOfTrips = options_.roundTrips > 0 && runs_ >= options_.roundTrips && phase_.empty();
    if (outOfSteps || outOfTime || outOfTrips) {
        if (!options_.recordPath.empty()) std::ofstream(options_.recordPath, std::ios::app) << "end " << frame << "\n";
        sampleMemory();
        // What the allocator keeps of freed memory, told apart from what the game still holds.
        malloc_trim(0);
        trimmedKb_ = residentKb();
        return Status::Quit;
    }
    ++step_;
    chooseNext();
    return Status::Running;
}

std::string Monkey::summary() const {
    std::string scenes;
    for (const auto& [name, count] : scenesEntered_) scenes += " " + name + " " + std::to_string(count);
    std::string phases;
    for (const auto& [name, count] : phases_) phases += " " + name + " " + std::to_string(count);
    long payments = 0;
    std::string kinds;
    for (const auto& [name, count] : transactions_) {
        kinds += " " + name + " " + std::to_string(count);
        if (name != "unlock") payments += count;
    }
    std::string s = "soak: seed " + std::to_string(options_.seed) + ": " + std::to_string(step_) + " steps, " +
                    std::to_string(eng::Director::shared().frameCount()) + " frames, " + std::to_string(runs_) +
                    " runs (steps by phase:" + (phases.empty() ? " none" : phases) + "), " + std::to_string(payments) + " payments (" + (kinds.empty() ? " none" : kinds) +
                    " ), scenes entered:" + (scenes.empty() ? " none" : scenes);
    if (!memory_.empty() && memory_.back().trip > 0) {
        auto describe = [](const MemorySample& m) {
            std::string d = std::to_string(m.residentKb / 1024) + " MB";
            // The sanitizers' allocator tells nothing here.
            if (m.heapKb > 0) d += " (heap " + std::to_string(m.heapKb / 1024) + ")";
            return d + ", " + std::to_string(m.textures) + " pictures of " + std::to_string(m.textureKb / 1024) + " MB, " +
                   std::to_string(m.objects) + " objects";
        };
        // Resident memory must not grow once the first ten trips have loaded what a session uses: the
        // start, trip 10, about ten steps on to the end (a growth shows as a slope, a cache filling up
        // as a plateau), the end, and what the allocator gives back when asked.
        const long last = memory_.back().trip;
        const long every = std::max(10L, (last / 10 + 9) / 10 * 10);
        s += "\nsoak: resident memory " + describe(memory_.front()) + " at the start";
        for (const MemorySample& m : memory_)
            if (m.trip < last && (m.trip == 10 || (m.trip > 10 && m.trip % every == 0)))
                s += "; " + describe(m) + " after trip " + std::to_string(m.trip);
        s += "; " + describe(memory_.back()) + " at the end of " + std::to_string(last) + " trips";
        if (trimmedKb_ >= 0) s += "; " + std::to_string(trimmedKb_ / 1024) + " MB after malloc_trim";
    }
    return s;
}
