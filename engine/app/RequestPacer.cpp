#include "engine/app/RequestPacer.h"

#include <cmath>

#include "engine/platform/HttpClient.h"

namespace eng {

void RequestPacer::beforeFrame(double gameTime, double dt) {
    HttpClient& http = HttpClient::shared();
    if (http.pendingCount() == 0) {
        inFlight_ = false;
        return;
    }
    // Game and real time are compared from the moment the newest request was seen: a request that
    // starts after the game fell behind real time gets the full real time of its own time-out too.
    if (!inFlight_ || http.startedCount() != started_) {
        inFlight_ = true;
        started_ = http.startedCount();
        gameAnchor_ = gameTime;
        realAnchor_ = Clock::now();
    }
    const double target = gameTime + dt - gameAnchor_;
    for (;;) {
        const double ahead = target - std::chrono::duration<double>(Clock::now() - realAnchor_).count();
        if (ahead <= 0) return;
        if (http.waitForAnswer(static_cast<int>(std::ceil(ahead * 1000)))) return;
    }
}

}  // namespace eng
