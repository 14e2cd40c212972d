#include "engine/app/RequestPacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneFixture.h"

using namespace eng;

namespace {

constexpr float kStep = 1.0f / 60;
constexpr float kGameTimeOut = 2.0f;

// A server that answers after a given real delay; released early when the test is over.
class SlowServer {
public:
    explicit SlowServer(double seconds)
        : server_([this, seconds](const LoopbackHttpServer::Request&) {
              std::unique_lock<std::mutex> lock(mutex_);
              wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return released_; });
              return LoopbackHttpServer::Reply::status(200, "answer");
          }) {}
    ~SlowServer() { release(); }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }
    std::string url() const { return server_.url("/slow"); }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    LoopbackHttpServer server_;     // last: its threads stop before the rest goes
};

struct Race {
    const char* name;
    double answerAfter;     // real seconds
    bool paced;
    bool answered;          // else the game's time-out came first
};

class RequestPacerTest : public SceneFixture, public ::testing::WithParamInterface<Race> {};

// A headless loop in small: the frame loop polls the network at frame start, as the shell's hook does.
TEST_P(RequestPacerTest, TheGamesTimeOutIsRealTimeWhileARequestIsInFlight) {
    const Race& race = GetParam();
    SlowServer server(race.answerAfter);
    HttpClient& http = HttpClient::shared();
    bool answered = false, timedOut = false;
    uint64_t request = http.get(server.url(), [&](bool success, const std::vector<uint8_t>&) { answered = success; });
    Node* owner = Node::create();
    scene->addChild(owner);
    owner->scheduleOnce([&](float) { timedOut = true; }, kGameTimeOut, "timeout");

    RequestPacer pacer;
    Director& director = Director::shared();
    const double gameStart = director.totalTime();
    const auto realStart = std::chrono::steady_clock::now();
    double mostAhead = -1e9;
    for (int frame = 0; frame < 100000 && !answered && !timedOut; ++frame) {
        if (race.paced) pacer.beforeFrame(director.totalTime(), kStep);
        http.poll();
        director.mainLoop(kStep);
        // The frame that delivers the answer runs at once: the request is over by then.
        if (answered) break;
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
        mostAhead = std::max(mostAhead, director.totalTime() - gameStart - real);
    }
    EXPECT_EQ(answered, race.answered);
    EXPECT_EQ(timedOut, !race.answered);
    if (race.paced) {
        EXPECT_LE(mostAhead, 0.001) << "game time ran ahead of real time";
    }
    http.cancel(request);       // the owner gives up, as the game does at its time-out
    server.release();
}

INSTANTIATE_TEST_SUITE_P(Races, RequestPacerTest,
                         ::testing::Values(Race{"AnswerAfterHalfASecondIsSeen", 0.5, true, true},
                                           Race{"AnswerAfterThreeSecondsIsNot", 3.0, true, false},
                                           Race{"UnpacedTheHalfSecondAnswerIsMissed", 0.5, false, false}),
                         [](const ::testing::TestParamInfo<Race>& info) { return std::string(info.param.name); });

class PromptAnswerTest : public SceneFixture {};

TEST_F(PromptAnswerTest, LandsInTheNextFrameAndIdleFramesNeverWait) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply::status(200, "now");
    });
    HttpClient& http = HttpClient::shared();
    RequestPacer pacer;
    Director& director = Director::shared();
    for (int run = 0; run < 5; ++run) {
        int framesUntilAnswer = 0;
        bool answered = false;
        http.get(server.url("/now"), [&](bool success, const std::vector<uint8_t>&) { answered = success; });
        while (!answered && framesUntilAnswer < 600) {
            pacer.beforeFrame(director.totalTime(), kStep);
            http.poll();
            director.mainLoop(kStep);
            ++framesUntilAnswer;
        }
        EXPECT_EQ(framesUntilAnswer, 1) << "run " << run;
    }
    // With nothing in flight a thousand frames of game time pass at once.
    const auto realStart = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 1000; ++frame) pacer.beforeFrame(director.totalTime(), 1.0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count(), 1.0);
}

}  // namespace
