#include "common/platform/host/DesktopHost.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "common/platform/GameSettings.h"
#include "common/platform/host/AnalyticsCommunicator.h"
#include "common/platform/host/GSCommunicator.h"
#include "common/platform/host/SupersonicCommunicator.h"
#include "support/SceneFixture.h"
#include "support/TempDir.h"

namespace {

class DesktopHostTest : public SceneFixture {
protected:
    // The path is shared by the whole program, so it is set again for each test. GoogleTest builds
    // a new fixture object per test, which gives each one its own directory and an empty log.
    void SetUp() override {
        SceneFixture::SetUp();
        eng::FileUtils::shared().setWritablePath(dir.path());
    }

    // Every line of the host log, each parsed on its own.
    std::vector<rapidjson::Document> calls() {
        std::vector<rapidjson::Document> parsed;
        std::ifstream in(dir.file(DesktopHost::kLogName));
        std::string line;
        // Splitting at raw line breaks is part of the check: a line break written unescaped inside
        // an argument would cut its record in two, and both halves would fail to parse.
        while (std::getline(in, line)) {
            rapidjson::Document doc;
            doc.Parse(line.c_str());
            EXPECT_FALSE(doc.HasParseError()) << line;
            EXPECT_TRUE(doc.IsObject()) << line;
            parsed.push_back(std::move(doc));
        }
        return parsed;
    }

    TempDir dir;
};

TEST_F(DesktopHostTest, EveryCallIsOneLineWithClassMethodArgumentsTimeAndFrame) {
    // The director's clocks run on from earlier tests of the program.
    const double time0 = eng::Director::shared().totalTime();
    // Times and frames are compared as differences from these two start values.
    const uint64_t frame0 = eng::Director::shared().frameCount();
    // Three steps of 0.5 s put the first call at 1.5 s and frame 3; the step of 0.25 s after it
    // puts the others at 1.75 s and frame 4.
    steps(3, 0.5f);
    AnalyticsCommunicator::callAnalyticsEvent("menu", "say \"hi\"\nthen go", "");
    step(0.25f);
    GSCommunicator::submitScore(1234, 1);
    GSCommunicator::submitScore(99, 2);     // no such board: nothing is sent
    SupersonicCommunicator::loadAdmob();
    HostBackend::shared().callBool("com/example/Host", "isReady", "(Z)Z", {true});

    std::vector<rapidjson::Document> log = calls();
    // This has to stop the test on a mismatch, because the loop below uses the log's index on a
    // table of four entries.
    ASSERT_EQ(log.size(), 4u);
    struct Line {
        const char* classPath;
        const char* method;
        double time;
        uint64_t frame;
        size_t args;
    } expected[] = {
        {"com/tarvolk/skirmora/AnalyticsCommunicator", "callAnalyticsEvent", 1.5, 3, 3},
        {"com/tarvolk/skirmora/GSCommunicator", "submitScore", 1.75, 4, 2},
        {"com/tarvolk/skirmora/SupersonicCommunicator", "loadInterstitialAd", 1.75, 4, 0},
        {"com/example/Host", "isReady", 1.75, 4, 1},
    };
    for (size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE(expected[i].method);
        const rapidjson::Document& call = log[i];
        EXPECT_STREQ(call["class"].GetString(), expected[i].classPath);
        EXPECT_STREQ(call["method"].GetString(), expected[i].method);
        EXPECT_NEAR(call["time"].GetDouble() - time0, expected[i].time, 1e-9);
        EXPECT_EQ(call["frame"].GetUint64() - frame0, expected[i].frame);
        ASSERT_TRUE(call["args"].IsArray());
        EXPECT_EQ(call["args"].Size(), expected[i].args);
    }
    // Arguments keep their types and their text, line breaks and quotes included.
    EXPECT_STREQ(log[0]["args"][1].GetString(), "say \"hi\"\nthen go");
    EXPECT_STREQ(log[0]["args"][2].GetString(), "");
    // The board's identifier goes first and the score second, the reverse of submitScore's own
    // parameters.
    EXPECT_EQ(log[1]["args"][0].GetString(), GameSettings::leaderboardId(1));
    EXPECT_EQ(log[1]["args"][1].GetInt(), 1234);
    EXPECT_TRUE(log[3]["args"][0].GetBool());
}

TEST_F(DesktopHostTest, CallsAppendToTheLogOfEarlierRuns) {
    {
        // The inner block closes the stream, so the earlier line is on disk before the host
        // appends its own.
        std::ofstream earlier(dir.file(DesktopHost::kLogName));
        earlier << R"({"time":0,"frame":0,"class":"c","method":"m","args":[]})" << "\n";
    }
    GSCommunicator::reconnect();
    std::vector<rapidjson::Document> log = calls();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_STREQ(log[0]["method"].GetString(), "m");
    EXPECT_STREQ(log[1]["method"].GetString(), "reconnect");
}

TEST_F(DesktopHostTest, AnUnwritableDirectoryLosesOnlyThoseLines) {
    // The path runs through a name that is created next as a regular file, so no log can be opened
    // below it.
    eng::FileUtils::shared().setWritablePath(dir.path() + "file-in-the-way/");
    std::ofstream(dir.file("file-in-the-way")) << "x";
    GSCommunicator::reconnect();        // reported, and the game goes on
    // Without a log and without a known answer, a boolean call still returns, and returns false.
    EXPECT_FALSE(HostBackend::shared().callBool("com/example/Host", "isReady", "()Z", {}));

    eng::FileUtils::shared().setWritablePath(dir.path());
    GSCommunicator::openLeaderboard();
    std::vector<rapidjson::Document> log = calls();
    // Only the call made after the path was restored is there: the lost lines are not held back
    // and written later.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_STREQ(log[0]["method"].GetString(), "openLeaderBoard");
}

}  // namespace

namespace {

class DesktopHostAnswerTest : public DesktopHostTest {};

TEST_F(DesktopHostAnswerTest, AnswersComeFromTheSettingsFileAndTheDeviceIdentifierIsKeptButNeverLogged) {
    // The unnamed stream is destroyed at the end of the statement, which flushes the file before
    // the settings are loaded from it.
    std::ofstream(dir.file("answers.conf")) << "host_country_code = FR\nhost_adid_allowed = false\n"
                                               "host_install_referrer = utm_source=x%20y\n";
    ASSERT_TRUE(GameSettings::load(dir.file("answers.conf")));
    HostBackend& host = HostBackend::shared();
    const char* up = "com/tarvolk/userprivacy/UserPrivacy";
    const char* cm = "com/tarvolk/crossmarketing/CrossMarketing";
    // Both classes ask for the country and get it from the same setting.
    EXPECT_EQ(host.callString(up, "getCountryCode", "()Ljava/lang/String;", {}), "FR");
    EXPECT_EQ(host.callString(cm, "getCountryCode", "()Ljava/lang/String;", {}), "FR");
    EXPECT_FALSE(host.callBool(up, "isAdid", "()Z", {}));
    // The referrer comes back as written, with its percent escape not decoded.
    EXPECT_EQ(host.callString(cm, "getReferrerData", "()Ljava/lang/String;", {}), "utm_source=x%20y");
    host.callVoid(up, "openSettingView", "()V", {});

    std::string id = host.callString(cm, "getDeviceUniqueID", "()Ljava/lang/String;", {});
    // The form of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(host.callString(cm, "getDeviceUniqueID", "()Ljava/lang/String;", {}), id) << "made once, then kept";
    std::ifstream kept(dir.file(DesktopHost::kDeviceIdName));
    std::string stored((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // The file must hold the identifier alone, without even a line break at its end.
    EXPECT_EQ(stored, id);

    // A damaged file is replaced by a fresh identifier.
    std::ofstream(dir.file(DesktopHost::kDeviceIdName)) << "not an id";
    // Asked for directly and not through the backend, so this adds no line to the log.
    std::string fresh = DesktopHost::deviceIdentifier();
    EXPECT_NE(fresh, id);
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(fresh.size(), 36u);

    std::vector<rapidjson::Document> log = calls();
    // Two country codes, the consent flag, the referrer, the settings view and two requests for
    // the identifier; the settings view is the fifth, at index 4.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_STREQ(log[4]["method"].GetString(), "openSettingView");
    std::ifstream raw(dir.file(DesktopHost::kLogName));
    std::string text((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    // The raw text is searched rather than the parsed fields, so the identifier would be found
    // wherever in a line it stood.
    EXPECT_EQ(text.find(id), std::string::npos) << "the device identifier must never reach the log";
    // The settings are shared by the program, so they are loaded anew without this test's file.
    GameSettings::load();
}

TEST(DesktopHostLinkTest, OnlyHttpAndHttpsAddressesWithoutSpacesOrControlsAreOpened) {
    struct Case {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://store.tarvolk.example/apps/skirmora", true},
        {"HTTP://example.com/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopHost::isOpenableLink(c.link), c.opens) << c.link;
}

}  // namespace
