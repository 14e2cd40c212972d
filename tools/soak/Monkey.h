#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PlayerState.h"
#include "engine/automation/Automation.h"
#include "engine/automation/TouchDrag.h"
#include "engine/base/Geometry.h"

// Plays the real game with random but valid input: taps on the buttons the scene shows (visible and
// enabled) and anywhere, drags, waits. After every step it checks what must always hold: balances never
// negative, every change of the player's belongings one whole transaction (Ledger), the best stage never
// falling, the database passing its integrity check and agreeing with the managers' memory, no error in
// the log beyond the expected ones, and a frame never taking longer than the watchdog allows. A failure
// stops the game with the seed and the step, which replay: the same seed plays the same game.
class Monkey : public eng::Automation {
public:
    struct Options {
        uint32_t seed = 1;
        double seconds = 60;            // of real time; the steps bound a replay instead
        long steps = -1;                // -1: as many as fit in the seconds
        std::string dataDir;
        long long killFrame = -1;       // >= 0: SIGKILL the process while this frame runs
        long killDelayMicros = 0;       // how far into that frame
        std::string recordPath;         // after every frame, the stored state when it changed
        double watchdogSeconds = 60;    // one frame longer than this is a hang
        long roundTrips = 0;            // > 0: this many runs, each ended and followed by the menu, then stop
    };

    explicit Monkey(Options options);
    ~Monkey() override;

    Status beforeFrame(std::string& error) override;
    void afterFrame(float dt) override;

    std::string summary() const;        // steps, scenes, runs, transactions, resident memory

    // What the process holds when the menu comes after a run: resident memory, the allocator's bytes
    // in use (so a growth can be told from the allocator keeping freed pages), the shared pictures and
    // the engine objects alive.
    struct MemorySample {
        long trip = 0;                  // runs finished so far
        long residentKb = 0;
        long heapKb = 0;
        size_t textures = 0;
        long textureKb = 0;             // their pixels
        int objects = 0;                // engine objects alive (nodes, actions, pictures ...)
    };
    const std::vector<MemorySample>& memory() const { return memory_; }

private:
    bool check(std::string& error);
    void chooseNext();
    bool roundTrip();               // ends a finished run or leaves the menu for a run; true if it did
    void record();
    void sampleMemory();
    void watch();

    Options options_;
    std::mt19937 random_;
    long step_ = 0;
    long framesLeft_ = 0;
    long transitionFrames_ = 0;
    eng::TouchDrag drag_;             // through the script runner's own stepping
    bool started_ = false;
    PlayerState last_;
    std::string lastAction_ = "launch";
    std::map<std::string, long> transactions_;
    std::map<std::string, long> scenesEntered_;
    std::map<std::string, long> phases_;         // steps checked in each phase of a run
    long runs_ = 0;
    long menuSteps_ = 0;
    long idleSteps_ = 0;                         // steps in a row with no button on screen
    std::string phase_;                          // of the run on screen at the last check
    const void* scene_ = nullptr;
    std::vector<std::string> errors_;           // error lines logged since the last check
    std::vector<MemorySample> memory_;          // at the first scene, then at each menu after a run
    long trimmedKb_ = -1;                       // resident memory at the end after malloc_trim
    std::string lastRecord_;
    double startedAt_ = 0;
    std::atomic<long long> heartbeat_{0};
    std::atomic<bool> stopWatch_{false};
    std::thread watchdog_;
};
