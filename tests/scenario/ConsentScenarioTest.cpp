/*
 * Plays the consent flow in the real game binary, headless, against a loopback HTTP server, and
 * judges it from outside: by the requests that arrive, the files left in the data directory and
 * the state dumped by scripts. A test starts a server with its own answers, writes a settings file
 * that points the game at it, then runs one or more scripts. The launches of one test share a data
 * directory, so a later one starts from what an earlier one stored, and the server's request list
 * keeps growing across them. Script waits are game time and tuned to the splash and pop-ups.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <signal.h>

#include <atomic>
#include <filesystem>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "support/GameProcess.h"
#include "support/LoopbackHttpServer.h"

namespace {

using Reply = LoopbackHttpServer::Reply;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The real game over a loopback server that stands for the maker's policy and logging services.
class ConsentScenarioTest : public ::testing::Test {
protected:
    // Both policy addresses lead to the same server and differ only in the "/dev" prefix, so the
    // request target shows which one the game chose. `base` must not end in a slash, because each
    // path appended to it brings its own.
    std::string config(const std::string& base, const std::string& country, const std::string& referrer = "",
                       bool adid = true) {
        return writeTextFile(work, "test.conf",
                             "policy_url = " + base + "/v3/privacyPolicy/\npolicy_url_dev = " + base +
                                 "/dev/v3/privacyPolicy/\nlog_server_url = " + base + "\nhost_country_code = " +
                                 country + "\nhost_install_referrer = " + referrer +
                                 "\nhost_adid_allowed = " + (adid ? "true" : "false") + "\n");
    }
    // "@" in the script stands for the work directory.
    GameRun run(std::string script, const std::string& configPath) {
        // Nothing is put between the directory and what follows, so "@first.json" has to come out
        // as the very name work.file("first.json") gives, where dump() looks for it.
        for (size_t at = script.find('@'); at != std::string::npos; at = script.find('@', at)) {
            script.replace(at, 1, work.path());
        }
        std::string path = writeTextFile(work, "s.txt", script);
        return runGameBinary({"--headless", "--data-dir", data.path(), "--config", configPath, "--script", path}, work);
    }
    // Text that does not parse leaves the document null, and indexing that by name trips a
    // RapidJSON assertion; check IsObject() first where a clear failure message matters.
    rapidjson::Document dump(const std::string& name) {
        rapidjson::Document doc;
        doc.Parse(readWholeFile(work.file(name)).c_str());
        return doc;
    }
    // Covers the server's whole life, not just the last launch: after five requests in a first
    // launch, those of the second start at index 5.
    static std::vector<std::string> targets(const LoopbackHttpServer& server) {
        std::vector<std::string> all;
        for (const auto& r : server.requests()) all.push_back(r.target);
        return all;
    }
    std::string settings() { return readWholeFile(data.file("usersettings.conf")); }

    TempDir work, data;
};

// `listed` is what the server sends as "accepted". When true, the policy pop-up appears and the
// script must press a button; the dumped result is 2 on the first launch and 0 later. When false,
// no press is needed and it is 1 both times.
struct LaunchCase {
    const char* country;
    bool listed;
};

class ConsentLaunchTest : public ConsentScenarioTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(ConsentLaunchTest, FirstAndLaterLaunchSendExactlyTheseRequests) {
    const LaunchCase& c = GetParam();
    const std::string country = c.country;
    // Matching on a part of the target catches the "/dev" address too. The identifier "inst-1" is
    // given out only in the install answer, so finding it in later addresses proves that the game
    // took it from there.
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        if (r.target.find("/privacyPolicy/") != std::string::npos) {
            return Reply::status(200, std::string(R"({"success":true,"accepted":)") + (c.listed ? "true" : "false") +
                                          R"(,"version":1,"privacyPolicy":"Policy one"})");
        }
        if (r.target.find("/i/android/") != std::string::npos) return Reply::status(200, R"({"uuid":"inst-1"})");
        return Reply::status(200, "{}");
    });
    // The referrer contains "=" and "&" on purpose: they must arrive as %3D and %26, or the value
    // would split into further query parameters.
    std::string conf = config(server.url(""), country, "utm_source=ads&x=1");

    // First launch: the splash, the policy (agreed where it shows), the reports.
    std::string first = "wait 6.5\n" + std::string(c.listed ? "press UserPrivacy/pop_btn_disagree.png\n" : "") +
                        "wait 2\ndump @first.json\nquit\n";
    // The button pressed in `first` closes the consent flow in one step; pop_btn_agree.png would
    // open the notice instead, as the screenshot test shows.
    GameRun r1 = run(first, conf);
    ASSERT_EQ(r1.status, 0) << r1.err;
    std::string device = readWholeFile(data.file("host-device-id"));
    ASSERT_EQ(device.size(), 36u);
    const std::string referrer = "/v3/l/20170412/inst-1/r?referrer=utm_source%3Dads%26x%3D1";
    std::vector<std::string> sent = targets(server);
    // Fatal on a mismatch, since the lines below index up to sent[4]. The five are policy,
    // install, access, referrer, and the referrer once more.
    ASSERT_EQ(sent.size(), 5u) << testing::PrintToString(sent);
    EXPECT_EQ(sent[0], "/dev/v3/privacyPolicy/?gameId=20170412&cc=" + country + "&version=0");
    // The install report is the one address built from the device identifier; the reports after it
    // carry the assigned "inst-1".
    EXPECT_EQ(sent[1], "/v3/l/20170412/i/android/" + country + "/" + device);
    // The access and referrer reports leave in one frame; they may arrive either way round.
    EXPECT_THAT(std::vector<std::string>(sent.begin() + 2, sent.begin() + 4),
                UnorderedElementsAre("/v3/l/20170412/inst-1/a", referrer));
    EXPECT_EQ(sent[4], referrer) << "the menu's login, 1 s later, reports the referrer again";
    rapidjson::Document d1 = dump("first.json");
    ASSERT_TRUE(d1.IsObject() && d1["state"].HasMember("consent")) << readWholeFile(work.file("first.json"));
    EXPECT_EQ(d1["state"]["consent"]["result"].GetInt(), c.listed ? 2 : 1);
    EXPECT_TRUE(d1["state"]["crossPromotion"]["registered"].GetBool());
    EXPECT_EQ(readWholeFile(data.file("cmfile.cm")), "inst-1");
    EXPECT_EQ(readWholeFile(data.file("Tarvolk_UserPrivacy.txt")), "Policy one");
    EXPECT_THAT(settings(), HasSubstr("user_privacy_check = true"));
    EXPECT_THAT(settings(), HasSubstr("user_privacy_version = 1"));
    std::string hostLog = readWholeFile(data.file("host-calls.jsonl"));
    EXPECT_EQ(hostLog.find(device), std::string::npos) << "the device identifier never reaches the host log";
    EXPECT_THAT(hostLog, HasSubstr("\"loadInterstitialAd\""));

    // Later launch: the held version, the result 0 or 1 at once, one access report, then the menu's
    // login with the referrer only.
    GameRun r2 = run("wait 8.5\ndump @later.json\nquit\n", conf);
    ASSERT_EQ(r2.status, 0) << r2.err;
    // Eight is the first launch's five plus three. No second install report is among them, as the
    // identifier is already in cmfile.cm, and the policy request now names version 1 instead of 0.
    sent = targets(server);
    ASSERT_EQ(sent.size(), 8u) << testing::PrintToString(sent);
    EXPECT_EQ(sent[5], "/dev/v3/privacyPolicy/?gameId=20170412&cc=" + country + "&version=1");
    EXPECT_EQ(sent[6], "/v3/l/20170412/inst-1/a");
    EXPECT_EQ(sent[7], referrer);
    rapidjson::Document d2 = dump("later.json");
    EXPECT_EQ(d2["state"]["consent"]["result"].GetInt(), c.listed ? 0 : 1);
    EXPECT_THAT(assetProblems(r1.err + r2.err), testing::IsEmpty());
}

// The country doubles as the test name's suffix, so it must be unique among the cases and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Countries, ConsentLaunchTest,
                         testing::Values(LaunchCase{"FR", true}, LaunchCase{"US", false}),
                         [](const testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.country); });

// The two dumps bracket the moment of giving up: still waiting at 10.8 s of game time, asking by
// 11.3 s. With a limit of 5 s the request must have left at about 5.8 to 6.3 s, so a change to the
// splash's length moves these waits.
TEST_F(ConsentScenarioTest, ASilentServerIsGivenUpAfterFiveSecondsOfRealTime) {
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return Reply::never(); });
    std::string conf = config(server.url(""), "FR");
    auto started = std::chrono::steady_clock::now();
    GameRun r = run("wait 10.8\ndump @waiting.json\nwait 0.5\ndump @shown.json\nquit\n", conf);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(r.status, 0) << r.err;
    // The lower bound leaves 0.2 s of slack under the five seconds. A game clock running freely
    // through the request would finish the script sooner and fail here.
    EXPECT_GE(seconds, 4.8) << "game time ran ahead of a request in flight";
    EXPECT_STREQ(dump("waiting.json")["state"]["consent"]["phase"].GetString(), "waiting");
    rapidjson::Document shown = dump("shown.json");
    // No answer at all still leads to the agreement pop-up; the flow does not pass the player
    // through unasked.
    EXPECT_STREQ(shown["state"]["consent"]["phase"].GetString(), "asking");
    EXPECT_STREQ(shown["state"]["consent"]["popup"].GetString(), "UPAgreementPopup");
}

// Starts the game and kills it (SIGKILL) once `marker` exists.
void killWhen(std::vector<std::string> args, const std::string& marker) {
    // execv takes the program from argv[0], so the binary goes in front; `args` is a copy, and the
    // caller's list stays as it was.
    args.insert(args.begin(), SKIRMORA_BINARY);
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process, which must run and flush only there.
        _exit(127);
    }
    // Existence of the marker is enough; its content may be cut short by the kill. After 30 s the
    // game is killed even without it, so a stuck launch cannot block the test run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && !std::ifstream(marker).good()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // SIGKILL cannot be caught, so the game gets no chance to save on the way out. Waiting for the
    // child afterwards ensures it is gone before its files are read.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

TEST_F(ConsentScenarioTest, AKillWhileANewPolicyIsShownLosesNothingStoredBefore) {
    // Atomic because the server's handler reads it while answering the game, apart from the test
    // body that sets it.
    std::atomic<int> version{1};
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        if (r.target.find("/privacyPolicy/") == std::string::npos) return Reply::status(200, R"({"uuid":"k1"})");
        return Reply::status(200, R"({"success":true,"accepted":true,"version":)" + std::to_string(version.load()) +
                                      R"(,"privacyPolicy":"Policy )" + std::to_string(version.load()) + "\"}");
    });
    std::string conf = config(server.url(""), "DE");
    // Puts version 1 and the identifier "k1" into the data directory, the state that the kill must
    // leave intact.
    ASSERT_EQ(run("wait 6.5\npress UserPrivacy/pop_btn_disagree.png\nwait 2\nquit\n", conf).status, 0);
    ASSERT_THAT(settings(), HasSubstr("user_privacy_version = 1"));

    version = 2;
    // The dump is both the signal to kill and proof that the script got that far; the long wait
    // after it keeps the game running until the kill comes. The full path is written out because
    // only run() replaces "@".
    std::string script = writeTextFile(work, "k.txt", "wait 7\ndump " + work.file("shown.json") + "\nwait 60\n");
    killWhen({"--headless", "--data-dir", data.path(), "--config", conf, "--script", script}, work.file("shown.json"));
    EXPECT_THAT(settings(), HasSubstr("user_privacy_check = true"));
    EXPECT_THAT(settings(), HasSubstr("user_privacy_version = 1")) << "the player has not seen version 2 through";
    EXPECT_EQ(readWholeFile(data.file("cmfile.cm")), "k1");
    EXPECT_EQ(readWholeFile(data.file("Tarvolk_UserPrivacy.txt")), "Policy 2") << "a newer text is cached at once";

    // The next launch asks again from the stored version and shows the new text.
    GameRun again = run("wait 7\ndump @again.json\nquit\n", conf);
    ASSERT_EQ(again.status, 0) << again.err;
    // The policy request is the last one, as nothing is reported while the pop-up stays
    // unanswered. It says version=1 although the text of version 2 is already cached.
    EXPECT_EQ(targets(server).back(), "/dev/v3/privacyPolicy/?gameId=20170412&cc=DE&version=1");
    EXPECT_STREQ(dump("again.json")["state"]["consent"]["popup"].GetString(), "UPAgreementPopup");
}

TEST_F(ConsentScenarioTest, ScreenshotsOfTheSplashAndEveryConsentPopUp) {
    std::string longText;
    for (int i = 1; i <= 40; ++i) {
        // The doubled backslash keeps "\n" as two characters, a JSON escape that becomes a line
        // break when the game parses the answer; a real line break inside a JSON string would be
        // invalid.
        longText += std::to_string(i) + ". Section " + std::to_string(i) +
                    "\\nWe explain here, in plain words, what this part of the policy means for you and for the "
                    "information the game keeps about your play.\\n\\n";
    }
    LoopbackHttpServer server([&](const LoopbackHttpServer::Request& r) {
        if (r.target.find("/privacyPolicy/") == std::string::npos) return Reply::status(200, "{}");
        return Reply::status(200, R"({"success":true,"accepted":true,"version":3,"privacyPolicy":"PRIVACY POLICY\n\n)" +
                                      longText + "\"}");
    });
    std::string conf = config(server.url(""), "FR", "", /*adid=*/true);
    const std::string shots = SKIRMORA_BUILD_DIR "/screenshots/";
    // The pictures go to the build directory rather than a TempDir so that they can be looked at
    // after the test.
    std::filesystem::create_directories(shots);
    GameRun r = run("wait 4\nscreenshot " + shots + "splash.png\n"
                    "wait 3\ndrag 1066 1340 1066 1060 0.5\nwait 1\nscreenshot " + shots + "consent-agreement.png\n"
                    "dump @agreement.json\n"
                    "press UserPrivacy/pop_btn_agree.png\nwait 1.2\nscreenshot " + shots + "consent-notice.png\n"
                    "press UserPrivacy/pop_btn_gotit.png\nwait 1.2\nscreenshot " + shots + "consent-setting-guide.png\n"
                    "dump @guide.json\nquit\n",
                    conf);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(assetProblems(r.err), testing::IsEmpty());
    for (const char* name : {"splash.png", "consent-agreement.png", "consent-notice.png", "consent-setting-guide.png"}) {
        // A floor on the file size stands in for a comparison with reference pictures, so changed
        // artwork does not fail the test.
        EXPECT_GT(readWholeFile(shots + name).size(), 10000u) << name;
    }
    // Ending on this pop-up shows that both presses, on the agreement and then on the notice, took
    // effect.
    EXPECT_STREQ(dump("guide.json")["state"]["consent"]["popup"].GetString(), "UPSettingPopup");
}

}  // namespace
