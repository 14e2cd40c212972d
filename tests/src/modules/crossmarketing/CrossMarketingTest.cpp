/*
 * Runs the cross-marketing login against a loopback HTTP server and checks the exact request
 * paths, their number, and the identifier and referrer files left behind. A test starts the server
 * with a chosen install answer, points the configuration at its address and then logs in, in that
 * order. Without a kept identifier the install report goes out first, and the identifier from its
 * answer is stored and used in the paths of the access and referrer reports. With a kept one the
 * install report is skipped. The last test checks the answer parser alone, without a server.
 */
#include "modules/crossmarketing/CrossMarketing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "modules/crossmarketing/CMHttpResponse.h"
#include "common/platform/host/DesktopHost.h"
#include "src/modules/ModuleFixture.h"

namespace {

using Reply = LoopbackHttpServer::Reply;

class CrossMarketingTest : public ModuleFixture {
protected:
    // The logging server: an install answer with `uuid`, an empty 200 for everything else.
    void serve(const std::string& installAnswer) {
        // The answer is captured by value because the handler runs long after serve() has
        // returned. Each call makes a new server, so targets() starts again from an empty list.
        server = std::make_unique<LoopbackHttpServer>([installAnswer](const LoopbackHttpServer::Request& r) {
            if (r.target.find("/i/android/") != std::string::npos) return Reply::status(200, installAnswer);
            return Reply::status(200, "{}");
        });
    }
    void login() {
        CrossMarketing::initialize("20170412", "crossmarketing/img_close.png", "crossmarketing/img_check.png",
                                   "crossmarketing/img_navigater.png");
        // Waits until no request is pending, which includes the reports that are sent only once
        // the install answer has been delivered.
        settle();
    }
    // The paths in the order the server received them, which is not always the order of sending.
    std::vector<std::string> targets() const {
        std::vector<std::string> all;
        for (const auto& r : server->requests()) all.push_back(r.target);
        return all;
    }
    std::string device() { return DesktopHost::deviceIdentifier(); }

    std::unique_ptr<LoopbackHttpServer> server;
};

TEST_F(CrossMarketingTest, AFirstLaunchRegistersThenReportsTheAccessAndTheReferrerEncoded) {
    // The identifier contains each of the four marks allowed beside letters and digits: hyphen,
    // underscore, dot and tilde. They must appear unescaped in the paths.
    serve(R"({"uuid":"u-123_abc.Z~"})");
    configure(server->url(""), "FR", true, "utm_source=google&utm_medium=cpc%20x");
    login();
    // The whole referrer becomes one query value, so its own separators are escaped: = turns into
    // %3D and & into %26. Its percent sign turns into %25, so the %20 it came with reads %2520.
    const std::string referrer = "/v3/l/20170412/u-123_abc.Z~/r?referrer=utm_source%3Dgoogle%26utm_medium%3Dcpc%2520x";
    std::vector<std::string> sent = targets();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "/v3/l/20170412/i/android/FR/" + device());
    // The access and referrer reports leave in the same frame, in that order; they may arrive either way.
    EXPECT_THAT(std::vector<std::string>(sent.begin() + 1, sent.end()),
                testing::UnorderedElementsAre("/v3/l/20170412/u-123_abc.Z~/a", referrer));
    EXPECT_EQ(fileText(CrossMarketing::kUuidFile), "u-123_abc.Z~");
    // fileText() also gives an empty text for a missing file, so existence needs a check of its
    // own.
    EXPECT_TRUE(fileExists(CrossMarketing::kReferrerFile));
    EXPECT_EQ(fileText(CrossMarketing::kReferrerFile), "");

    // The menu's login: only the referrer again.
    CrossMarketing::loginCrossmarketing();
    settle();
    ASSERT_EQ(targets().size(), 4u);
    EXPECT_EQ(targets()[3], referrer);
}

TEST_F(CrossMarketingTest, ALaterLaunchSendsOneAccessReportAndTheMenuOnlyReferrers) {
    serve(R"({"uuid":"never-used"})");
    configure(server->url(""), "US");
    // Written before the login, which then finds an identifier and sends no install report; the
    // server's "never-used" must not show up in a path.
    std::ofstream(dir.file(CrossMarketing::kUuidFile)) << "kept-id";
    login();
    CrossMarketing::loginCrossmarketing();    // the menu, without a referrer: nothing
    settle();
    EXPECT_EQ(targets(), (std::vector<std::string>{"/v3/l/20170412/kept-id/a"}));
    EXPECT_FALSE(fileExists(CrossMarketing::kReferrerFile)) << "an empty referrer leaves the file untouched";
}

TEST_F(CrossMarketingTest, AnUnusableIdentifierIsNeverTakenFromTheServerOrTheFile) {
    // In turn: path characters, a space, an empty text, a number instead of a text, no JSON at
    // all, and a letter outside ASCII.
    const char* answers[] = {R"({"uuid":"../../x"})", R"({"uuid":"a b"})", R"({"uuid":""})", R"({"uuid":7})",
                             "not json", R"({"uuid":")" "\xC3\xA9" R"("})"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // Forgets the state of the previous answer, so each one meets an unregistered client.
        CrossMarketing::getInstance()->reset();
        serve(answer);
        configure(server->url(""), "FR");
        login();
        EXPECT_EQ(targets().size(), 1u) << "only the install report";
        EXPECT_FALSE(CrossMarketing::checkUUID());
        // A rejected identifier must not be written either, or the next launch would load it.
        EXPECT_EQ(fileText(CrossMarketing::kUuidFile), "");
    }
    // A damaged file counts as no registration: a new install report, then the server's identifier.
    std::ofstream(dir.file(CrossMarketing::kUuidFile)) << "id/with?query";
    CrossMarketing::getInstance()->reset();
    serve(R"({"uuid":"fresh"})");
    configure(server->url(""), "FR");
    login();
    ASSERT_FALSE(targets().empty());
    EXPECT_NE(targets()[0].find("/i/android/"), std::string::npos);
    EXPECT_EQ(fileText(CrossMarketing::kUuidFile), "fresh");
}

TEST_F(CrossMarketingTest, TheFirstInstallAnswerCountsAndAnEmptyDeviceIdentifierSendsNothing) {
    serve(R"({"uuid":"first"})");
    configure(server->url(""), "");
    CrossMarketing::initialize("20170412", "", "", "");
    // No settle() in between, so no identifier is known yet and this login has to send an install
    // report too.
    CrossMarketing::loginCrossmarketing();     // the menu before the first answer: a second install report
    settle();
    std::vector<std::string> all = targets();
    // Two install reports and one access report. The second install answer must not start another
    // login, and with an empty referrer there is no referrer report.
    ASSERT_EQ(all.size(), 3u);
    // The second install report is in flight while the first answer leads to the login, so the
    // server may see those two in either order; the first request is always the first report.
    const std::string install = "/v3/l/20170412/i/android/ZZ/" + device();
    EXPECT_EQ(all[0], install) << "no country code reads ZZ";
    EXPECT_EQ(std::count(all.begin(), all.end(), install), 2);
    EXPECT_EQ(std::count(all.begin(), all.end(), std::string("/v3/l/20170412/first/a")), 1);
    EXPECT_EQ(fileText(CrossMarketing::kUuidFile), "first");
    // A second answer with another identifier changes nothing.
    CrossMarketing::responceInstallLogging(true, {'{', '"', 'u', 'u', 'i', 'd', '"', ':', '"', 'x', '"', '}'});
    EXPECT_EQ(CrossMarketing::getInstance()->getUuid(), "first");
    EXPECT_EQ(fileText(CrossMarketing::kUuidFile), "first");
}

TEST(CMHttpResponseTest, IdentifiersAreOneTo128UnreservedCharacters) {
    EXPECT_TRUE(CMHttpResponse::isUsableUuid("a"));
    // 128 characters are the longest accepted length, and 129 are already refused.
    EXPECT_TRUE(CMHttpResponse::isUsableUuid(std::string(128, 'z')));
    EXPECT_FALSE(CMHttpResponse::isUsableUuid(std::string(129, 'z')));
    EXPECT_FALSE(CMHttpResponse::isUsableUuid(""));
    for (const char* bad : {"a/b", "a?b", "a%20", "a b", "a\nb", "a#", "\xC3\xA9"}) {
        EXPECT_FALSE(CMHttpResponse::isUsableUuid(bad)) << bad;
    }
    // Valid JSON with a usable identifier, but the padding alone is as long as the limit, so the
    // size is the only reason to refuse it.
    std::string big = R"({"uuid":"ok","pad":")" + std::string(CMHttpResponse::kMaxAnswerSize, 'p') + "\"}";
    EXPECT_FALSE(CMHttpResponse::installUuid(true, std::vector<uint8_t>(big.begin(), big.end())));
    std::string fine = R"({"uuid":"ok"})";
    EXPECT_EQ(CMHttpResponse::installUuid(true, std::vector<uint8_t>(fine.begin(), fine.end())), "ok");
    // The same bytes as in the accepted case: a request marked as failed gives no identifier,
    // whatever its body says.
    EXPECT_FALSE(CMHttpResponse::installUuid(false, std::vector<uint8_t>(fine.begin(), fine.end())));
}

}  // namespace
