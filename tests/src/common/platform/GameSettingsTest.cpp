/*
 * Exercises the loading, layering and validation of the "key = value" settings files. The settings
 * are static and shared by the whole process, so the fixture reloads them before and after each
 * test. load() puts a given file on top of the values from elsewhere, while loadFiles() takes its
 * values from the listed files alone and fails if one is absent. A failed load returns false,
 * explains itself through the error string and leaves the earlier values in force.
 */
#include "common/platform/GameSettings.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GameSettings::load("", &error)) << error; }
    // Reloads so that values from a test's own files do not reach later tests.
    void TearDown() override { GameSettings::load(); }

    // Writes a file into the test's temporary directory and returns its full path; a repeated name
    // replaces the earlier file. The check is an EXPECT because ASSERT macros cannot be used in a
    // function that returns a value.
    std::string write(const std::string& name, const std::string& text) {
        std::string path = dir.file(name);
        EXPECT_TRUE(eng::FileUtils::shared().writeFile(path, text));
        return path;
    }

    TempDir dir;
    std::string error;
};

TEST_F(GameSettingsTest, TheShippedFileGivesEveryValueInItsForm) {
    std::string source = std::string(SKIRMORA_SOURCE_DIR) + "/config/skirmora.conf";
    // The shipped file is loaded alone, so it has to supply each required key by itself.
    ASSERT_TRUE(GameSettings::loadFiles({source}, &error)) << error;

    EXPECT_EQ(GameSettings::gameId().size(), 8u);
    EXPECT_FALSE(GameSettings::leaderboardId(0).empty());
    EXPECT_FALSE(GameSettings::leaderboardId(1).empty());
    EXPECT_EQ(GameSettings::leaderboardId(2), "");
    // A set drops duplicates, so a size of 10 proves that the ten identifiers all differ.
    std::set<std::string> achievements;
    for (int i = 0; i < 10; ++i) achievements.insert(GameSettings::achievementId(i));
    EXPECT_EQ(achievements.size(), 10u);
    EXPECT_FALSE(achievements.count(""));
    // Indexes just outside 0 to 9 give an empty string instead of an error.
    EXPECT_EQ(GameSettings::achievementId(10), "");
    EXPECT_EQ(GameSettings::achievementId(-1), "");

    for (const std::string& url : {GameSettings::storePageUrl(), GameSettings::moreGamesUrl(), GameSettings::videoUrl(),
                                   GameSettings::socialUrl(), GameSettings::logServerUrl()}) {
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    }
    EXPECT_NE(GameSettings::policyUrl(false), GameSettings::policyUrl(true));
    EXPECT_TRUE(GameSettings::policyUrl(true).ends_with("/v3/privacyPolicy/"));
    // The log server is kept as scheme and host only; a trailing slash is refused on loading, as a
    // case further down shows.
    EXPECT_NE(GameSettings::logServerUrl().back(), '/');
    EXPECT_EQ(GameSettings::hostCountryCode().size(), 2u);
}

TEST_F(GameSettingsTest, AGivenFileReplacesOnlyTheKeysItLists) {
    // Read before the load, to prove afterwards that a key the file does not list kept its value.
    std::string storePage = GameSettings::storePageUrl();
    std::string path = write("loopback.conf",
                             "# servers on loopback\n"
                             "policy_url = http://127.0.0.1:4321/v3/privacyPolicy/\n"
                             "log_server_url = http://127.0.0.1:4321\n"
                             "host_country_code = FR\n"
                             "host_adid_allowed = false\n"
                             "host_install_referrer = utm_source=test&utm_medium=loopback\n");
    ASSERT_TRUE(GameSettings::load(path, &error)) << error;
    EXPECT_EQ(GameSettings::policyUrl(false), "http://127.0.0.1:4321/v3/privacyPolicy/");
    EXPECT_EQ(GameSettings::logServerUrl(), "http://127.0.0.1:4321");
    EXPECT_EQ(GameSettings::hostCountryCode(), "FR");
    EXPECT_FALSE(GameSettings::hostAdidAllowed());
    // The value contains "=" itself, so a line is split at its first equals sign only.
    EXPECT_EQ(GameSettings::hostInstallReferrer(), "utm_source=test&utm_medium=loopback");
    EXPECT_EQ(GameSettings::storePageUrl(), storePage);
}

TEST_F(GameSettingsTest, UnknownKeysAndMalformedValuesAreRefusedWithFileAndLine) {
    std::string before = GameSettings::gameId();
    // Each case holds one bad line and the text its error must contain; some give only the tail of
    // the message.
    struct Case {
        const char* line;
        const char* problem;
    } cases[] = {
        {"gameid = 12345678", "unknown key \"gameid\""},
        {"game_id = 1234567", "\"game_id\" = \"1234567\" is not eight decimal digits"},
        {"game_id = 1234567a", "\"game_id\" = \"1234567a\" is not eight decimal digits"},
        {"leaderboard_0 = best stage", "\"leaderboard_0\" = \"best stage\" is not an identifier"},
        {"store_page_url = javascript:alert(1)", "\"store_page_url\" = \"javascript:alert(1)\" is not an http or https address"},
        {"policy_url = https://policy.tarvolk.example/v2/",
         "\"policy_url\" = \"https://policy.tarvolk.example/v2/\" is not an address ending in \"/v3/privacyPolicy/\""},
        {"log_server_url = https://log.tarvolk.example/", "is not a scheme and host without a path"},
        {"host_country_code = fr", "\"host_country_code\" = \"fr\" is not two capital letters or nothing"},
        {"host_adid_allowed = yes", "\"host_adid_allowed\" = \"yes\" is not true or false"},
        {"host_install_referrer = two words", "is not text without spaces"},
        {"game_id", "expected \"key = value\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string path = write("bad.conf", std::string("# a comment first\n") + c.line + "\n");
        EXPECT_FALSE(GameSettings::load(path, &error));
        EXPECT_EQ(error.rfind("settings file " + path + " line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        // The values must survive each refusal, whichever key was at fault.
        EXPECT_EQ(GameSettings::gameId(), before) << "a refused file changes nothing";
    }
}

TEST_F(GameSettingsTest, MissingFilesAndKeysAreNamed) {
    std::string absent = dir.file("absent.conf");
    EXPECT_FALSE(GameSettings::load(absent, &error));
    EXPECT_EQ(error, "cannot read settings file " + absent + ": no such file");

    // The one key present is valid, so the load fails only because others are absent, and the
    // error names leaderboard_0.
    std::string partial = write("partial.conf", "game_id = 11112222\n");
    EXPECT_FALSE(GameSettings::loadFiles({partial}, &error));
    EXPECT_EQ(error, "no value for \"leaderboard_0\" in settings file " + partial);

    testing::internal::CaptureStderr();
    // Without an error string to fill, the same message goes to stderr, so capturing has to start
    // before this call.
    EXPECT_FALSE(GameSettings::load(absent));
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("cannot read settings file " + absent), std::string::npos) << logged;
}

}  // namespace
