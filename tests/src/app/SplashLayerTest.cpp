/*
 * Drives a SplashLayer through its whole life on simulated time, against a loopback HTTP server
 * and a desktop host that logs its calls. The layer shows its pictures, asks the policy server
 * when the countdown ends, lets the ads load and the reports go out, and hands over through the
 * clean callback. The checks read three records: the host log, the server's request list and the
 * hand-over counter. Server and settings must be in place before the splash is created, because
 * creating it already calls the host.
 */
#include "app/SplashLayer.h"

#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "common/core/GameData.h"
#include "common/platform/host/DesktopHost.h"
#include "common/platform/host/GSCommunicator.h"
#include "src/modules/ModuleFixture.h"

namespace {

class SplashLayerTest : public ModuleFixture {
protected:
    // The host calls made so far, as "method" names in order.
    std::vector<std::string> hostMethods() {
        std::vector<std::string> methods;
        std::ifstream in(dir.file(DesktopHost::kLogName));
        std::string line;
        while (std::getline(in, line)) {
            // The searched key text is 10 characters long, so adding 10 lands on the first
            // character of the method name. Each log line is expected to carry that key.
            size_t at = line.find("\"method\":\"") + 10;
            methods.push_back(line.substr(at, line.find('"', at) - at));
        }
        return methods;
    }
    int count(const std::string& method) {
        std::vector<std::string> all = hostMethods();
        return static_cast<int>(std::count(all.begin(), all.end(), method));
    }
};

TEST_F(SplashLayerTest, SixSecondsOfPicturesThenConsentThenTheHandOverOneSecondLater) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        if (r.target.find("/privacyPolicy/") != std::string::npos)
            return LoopbackHttpServer::Reply::status(200, R"({"success":true,"accepted":false})");
        return LoopbackHttpServer::Reply::status(200, R"({"uuid":"abc"})");
    });
    configure(server.url(""), "FR");
    GameData::getInstance()->isShowSplash = true;
    int handOvers = 0;
    SplashLayer* splash = SplashLayer::create();
    ASSERT_NE(splash, nullptr);
    splash->setCleanCallBack([&] { ++handOvers; });
    splash->startCountdown();
    scene->addChild(splash);
    // This reference keeps the splash alive after it leaves the scene, so getParent() can still be
    // called on it at the end.
    eng::RefPtr<SplashLayer> held(splash);

    EXPECT_FALSE(GameData::getInstance()->isShowSplash) << "later menus build at once";
    ASSERT_EQ(GSCommunicator::getInstance()->getAchievementList().size(), 10u);
    EXPECT_EQ(GSCommunicator::getInstance()->getAchievementList()[9].title, "Level. MAX");
    EXPECT_EQ(GSCommunicator::getInstance()->getAchievementIds()[0], GameSettings::achievementId(0));
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"callAnalyticsEvent"});

    // The steps sit just beside each deadline: 1.05 s, 3.05 s, 5.95 s and then 6.05 s of driven
    // time.
    run(1.05f);
    EXPECT_EQ(count("reconnect"), 1);
    EXPECT_EQ(splash->getSplashSprite()->texturePath(), SplashLayer::kPicture);
    run(2.0f);
    EXPECT_EQ(splash->getSplashSprite()->texturePath(), SplashLayer::kSecondPicture);
    EXPECT_FLOAT_EQ(splash->getSplashSprite()->getScaleX(), 2.0f);
    run(2.9f);                               // 5.95 s: nothing asked yet
    EXPECT_FALSE(splash->getSplashTimeEnd());
    EXPECT_EQ(server.requests().size(), 0u);

    run(0.1f);
    EXPECT_TRUE(splash->getSplashTimeEnd());
    settle(0.0f);                            // the policy answer (no consent needed), then the reports
    EXPECT_TRUE(UserPrivacy::getInstance()->getIsEnded());
    EXPECT_EQ(count("loadSupersonic"), 1);
    EXPECT_EQ(count("loadInterstitialAd"), 1);
    ASSERT_GE(server.requests().size(), 2u);
    // The country in the path is the "FR" passed to configure above.
    EXPECT_NE(server.requests()[1].target.find("/v3/l/20170412/i/android/FR/"), std::string::npos);
    EXPECT_EQ(handOvers, 0);
    EXPECT_EQ(splash->getParent(), scene);

    // 0.95 s after the countdown's end nothing is handed over; another 0.1 s crosses the
    // one-second mark.
    run(0.95f);
    EXPECT_EQ(handOvers, 0);
    run(0.1f);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(splash->getParent(), nullptr) << "the splash is gone right after the hand-over";
    // Two further seconds show that the callback does not repeat.
    run(2.0f);
    EXPECT_EQ(handOvers, 1);
}

}  // namespace
