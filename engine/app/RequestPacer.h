#pragma once
#include <chrono>
#include <cstdint>

namespace eng {

// Headless frames run as fast as the machine allows, which would let the game's network time-outs
// pass before a real server could answer. While an HTTP request is in flight the pacer holds each
// frame until real time has caught up with the game time the frame reaches, or until an answer is
// ready for the frame to deliver: game time never runs ahead of real time, a time-out of 5 s is 5 s
// of the server's time, and a prompt answer lands in the next frame on every run. Without a request
// in flight it never waits.
class RequestPacer {
public:
    // Before a frame that takes game time from `gameTime` to `gameTime + dt`.
    void beforeFrame(double gameTime, double dt);
    // The same without waiting: true when the frame may run now (a loop that must not block asks
    // again later).
    bool readyFor(double gameTime, double dt);

private:
    double ahead(double gameTime, double dt);   // seconds real time must still pass; <= 0: none

    using Clock = std::chrono::steady_clock;

    uint64_t started_ = 0;          // requests started when the anchors were taken
    bool inFlight_ = false;
    double gameAnchor_ = 0;
    Clock::time_point realAnchor_;
};

}  // namespace eng
