#include "engine/app/RequestPacer.h"

#include <cmath>

#include "engine/platform/HttpClient.h"

namespace eng {

double RequestPacer::ahead(double gameTime, double dt) {
    HttpClient& http = HttpClient::shared();
    if (http.pendingCount() == 0) {
        inFlight_ = false;
        return 0;
    }
    // Game and real time are compared from the moment the newest request was seen: a request that
    // starts after the game fell behind real time gets the full real time of its own time-out too.
    if (!inFlight_ || http.startedCount() != started_) {
        inFlight_ = true;
        started_ = http.startedCount();
        gameAnchor_ = gameTime;
        realAnchor_ = Clock::now();
    }
    return gameTime + dt - gameAnchor_ - std::chrono::duration<double>(Clock::now() - realAnchor_).count();
}

void RequestPacer::beforeFrame(double gameTime, double dt) {
    for (;;) {
        const double left = ahead(gameTime, dt);
        if (left <= 0) return;
        if (HttpClient::shared().waitForAnswer(static_cast<int>(std::ceil(left * 1000)))) return;
    }
}

bool RequestPacer::readyFor(double gameTime, double dt) {
    return ahead(gameTime, dt) <= 0 || HttpClient::shared().waitForAnswer(0);
}

}  // namespace eng
