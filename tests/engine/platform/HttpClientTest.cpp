/*
 * Runs the HTTP client against small servers on the loopback interface, and against openssl's test
 * server for TLS. A request is started with get, which returns an id; the test then alternates
 * wait and poll until nothing is pending, and the callbacks run inside poll on the test's own
 * thread, filling an Outcome. The client is shared by the whole process, so timeouts, trusted
 * certificates and requests left over would reach the next test. Callbacks hold references to
 * locals, so a test has to finish or cancel its requests before it returns. Host extraction and
 * percent encoding are checked without a server.
 */
#include "engine/platform/HttpClient.h"
#include "engine/platform/AppInfo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <thread>

#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program; it hands our environment on to the spawned
// openssl.
extern char** environ;

using namespace eng;
using Reply = LoopbackHttpServer::Reply;

namespace {

std::string text(const std::vector<uint8_t>& body) { return std::string(body.begin(), body.end()); }

// What one request's callbacks saw.
struct Outcome {
    // A count rather than a flag, so that a second delivery shows up as well as a missing one.
    int calls = 0;
    bool success = false;
    std::string body;
    // Until a callback runs, this is the id of no thread and so differs from that of any running
    // one.
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        client.setTimeouts(2000, 5000);
    }
    void TearDown() override {
        // Put back before the assertion, which leaves the function when it fails and would let a
        // test's limits stay on the shared client.
        client.setTimeouts(10000, 30000);
        ASSERT_EQ(client.pendingCount(), 0u) << "a test left requests behind";
    }

    // The callback writes through the reference, so the outcome must live until the request has
    // been delivered or cancelled.
    uint64_t start(const std::string& url, Outcome& outcome) {
        return client.get(url, [&outcome](bool success, const std::vector<uint8_t>& body) {
            ++outcome.calls;
            outcome.success = success;
            outcome.body = text(body);
            outcome.thread = std::this_thread::get_id();
        });
    }

    // Drives the client like the frame loop until nothing is pending; a hang guard, not a timing check.
    void runUntilIdle() {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
            // Waiting keeps the loop from spinning, and the poll after it delivers whatever has
            // finished.
            client.wait(50);
            client.poll();
        }
        ASSERT_EQ(client.pendingCount(), 0u) << "requests never finished";
        for (int i = 0; i < 3; ++i) client.poll();   // later frames deliver nothing twice
    }

    Outcome fetch(const std::string& url) {
        Outcome outcome;
        start(url, outcome);
        runUntilIdle();
        return outcome;
    }

    static Reply route(const LoopbackHttpServer::Request& request) {
        const std::string& t = request.target;
        if (t == "/hello") return Reply::status(200, "hello body");
        if (t == "/created") return Reply::status(201, "made");
        if (t == "/empty") return Reply::status(204, "");
        // 299 is the last status that counts as success and 300 the first that does not.
        if (t == "/last-success") return Reply::status(299, "still fine");
        if (t == "/choices") return Reply::status(300, "pick one");     // no Location: nothing to follow
        if (t == "/missing") return Reply::status(404, "not here");
        if (t == "/broken") return Reply::status(500, "oops");
        // The Location is relative, so the client has to resolve it against the address it asked
        // for.
        if (t == "/moved") return Reply::raw("HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\n\r\n");
        if (t == "/limit") return Reply::status(200, std::string(HttpClient::kMaxBodySize, 'a'));
        if (t == "/big") return Reply::status(200, std::string(5 * 1024 * 1024, 'b'));
        if (t == "/big-unsized") {
            // Without a Content-Length the body lasts until the connection closes, so its excess
            // can only be noticed while the bytes arrive.
            return Reply::raw("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5 * 1024 * 1024, 'c'));
        }
        if (t == "/garbage") return Reply::raw("SURPRISE! no protocol here\r\n\r\n\x01\x02\x03");
        // Promises 1000 bytes and sends 11; a body that breaks off must count as a failure, not as
        // a short success.
        if (t == "/cut") return Reply::raw("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly a part");
        if (t == "/silent") return Reply::never();
        return Reply::status(404, "no route");
    }

    // New for each test, so its list of requests holds those of the current test alone.
    LoopbackHttpServer server{route};
    HttpClient& client = HttpClient::shared();
};

struct Case {
    const char* target;
    bool success;
    const char* body;
};

TEST_F(HttpClientTest, AnswersArriveWithTheirFlagAndBody) {
    const Case cases[] = {
        {"/hello", true, "hello body"},
        {"/created", true, "made"},
        {"/empty", true, ""},
        {"/last-success", true, "still fine"},
        {"/choices", false, ""},
        {"/moved", true, "hello body"},
        {"/missing", false, ""},
        {"/broken", false, ""},
        {"/garbage", false, ""},
        {"/cut", false, ""},
        {"/big", false, ""},
        {"/big-unsized", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Outcome outcome = fetch(server.url(c.target));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success);
        // A failure hands over no body even when the server sent one: the 404 carries "not here",
        // but the callback sees an empty body.
        EXPECT_EQ(outcome.body, c.body);
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, RequestsCarryTheProgramsUserAgent) {
    AppInfo info;
    info.userAgent = "some-game/2";
    AppInfo::install(info);
    EXPECT_TRUE(fetch(server.url("/hello")).success);
    AppInfo::install(AppInfo());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].userAgent, "some-game/2");
}

// Together with the /big targets this fixes both sides of the limit: exactly kMaxBodySize bytes
// pass, while 5 MiB is refused.
TEST_F(HttpClientTest, ABodyOfExactlyTheLimitIsAccepted) {
    Outcome outcome = fetch(server.url("/limit"));
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.body.size(), HttpClient::kMaxBodySize);
}

TEST_F(HttpClientTest, UnreachableAndUnusableAddressesFail) {
    // The ftp address uses the port of the running server, so its failure cannot be put down to a
    // closed port. The file address names a local file, which the client must not read.
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/refused",
        "ftp://127.0.0.1:" + std::to_string(server.port()) + "/other-protocol",
        "file:///etc/hostname",
        "not an address",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Outcome outcome = fetch(address);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.body, "");
    }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    // Shortened for this test, since the server never replies and only a timeout can end the
    // request; TearDown puts the usual limits back.
    client.setTimeouts(200, 400);
    Outcome outcome = fetch(server.url("/silent"));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
}

TEST_F(HttpClientTest, TheCallbackRunsFromPollNeverInsideGet) {
    Outcome outcome;
    // Even an address that cannot be used reports its failure later: it stays pending until poll
    // delivers it. Both requests share one outcome, hence the two calls at the end.
    start("not an address", outcome);
    start(server.url("/hello"), outcome);
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(client.pendingCount(), 2u);
    runUntilIdle();
    EXPECT_EQ(outcome.calls, 2);
}

// Holds every answer until `count` requests have come in, so those requests must travel together.
class GatheringServer {
public:
    explicit GatheringServer(int count)
        : count_(count), server_([this](const LoopbackHttpServer::Request& request) {
              std::unique_lock<std::mutex> lock(mutex_);
              ++arrived_;
              allIn_.notify_all();
              // Waiting releases the mutex, so the other handlers can get in and count themselves.
              // With a count of 10, the tenth arrival lets them all answer; the time limit frees
              // the handlers if some requests never come.
              allIn_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= count_; });
              return Reply::status(200, "body of " + request.target);
          }) {}

    std::string url(const std::string& target) const { return server_.url(target); }
    bool gathered() const { return static_cast<int>(server_.requests().size()) >= count_; }

private:
    int count_;
    std::mutex mutex_;
    std::condition_variable allIn_;
    int arrived_ = 0;
    // Declared last so that it is built after the mutex, condition and counter its handler uses,
    // and destroyed before them.
    LoopbackHttpServer server_;
};

TEST_F(HttpClientTest, TenRequestsAreInFlightTogether) {
    GatheringServer gathering(10);
    // A map keeps its elements in place as it grows. The callbacks hold references to them, which
    // a growing vector would invalidate.
    std::map<int, Outcome> outcomes;
    for (int i = 0; i < 10; ++i) start(gathering.url("/n/" + std::to_string(i)), outcomes[i]);
    EXPECT_EQ(client.pendingCount(), 10u);
    runUntilIdle();

    EXPECT_TRUE(gathering.gathered());
    for (auto& [i, outcome] : outcomes) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(outcome.body, "body of /n/" + std::to_string(i));
        EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    }
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
    Outcome inFlight;
    uint64_t silentId = start(server.url("/silent"), inFlight);
    // One poll before the cancel, so that the request is cancelled after the client has had a turn
    // to work on it.
    client.poll();
    client.cancel(silentId);
    // Cancelling takes the request off the count at once, without another poll.
    EXPECT_EQ(client.pendingCount(), 0u);
    runUntilIdle();
    EXPECT_EQ(inFlight.calls, 0);
    client.cancel(silentId);         // an id that is gone, and one never given, are ignored
    client.cancel(12345678);
}

TEST_F(HttpClientTest, AnOwnerGoingAwayInACallbackCancelsARequestFinishedInTheSameFrame) {
    // Both fail in the first frame, so the second has finished when the first one's callback cancels it.
    Outcome second;
    // Captured by reference because the id exists only after the second request has been started;
    // it is filled in before poll runs the first callback.
    uint64_t secondId = 0;
    int firstCalls = 0;
    client.get("not an address", [&](bool, const std::vector<uint8_t>&) {
        ++firstCalls;
        client.cancel(secondId);
    });
    secondId = start("not an address either", second);
    client.poll();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackMayStartTheNextRequest) {
    Outcome second;
    client.get(server.url("/hello"), [&](bool success, const std::vector<uint8_t>&) {
        // Started from inside poll, the new request is already pending when poll returns, so the
        // loop in runUntilIdle keeps going for it.
        if (success) start(server.url("/created"), second);
    });
    runUntilIdle();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.body, "made");
}

// openssl's own test server on loopback, with a certificate made for the test.
class TlsServer {
public:
    // Makes a self-signed certificate, starts the server with it and returns once the server
    // listens or has failed to. Failure is not thrown: listening() stays false, and the caller
    // must check it.
    TlsServer(const TempDir& dir, const std::string& name, const std::string& subjectAltName)
        : certificate_(dir.file(name + ".pem")) {
        std::string key = dir.file(name + ".key");
        // The key is stored without a passphrase, so the server can start unattended. The
        // subjectAltName is what the client compares with the host in the address.
        std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                           " -subj /CN=skirmora-test -addext subjectAltName=" + subjectAltName +
                           " -keyout " + key + " -out " + certificate_ + " 2>/dev/null";
        if (std::system(make.c_str()) != 0 || pipe(output_) != 0) return;
        port_ = LoopbackHttpServer::closedPort();
        std::string accept = "127.0.0.1:" + std::to_string(port_);
        // With -www the server answers requests with a status page that mentions s_server, which
        // the test looks for in the body.
        const char* argv[] = {"openssl", "s_server", "-accept", accept.c_str(), "-cert", certificate_.c_str(),
                              "-key", key.c_str(), "-www", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output goes into the pipe to be read below; its error output is
        // discarded, and it has no use for the reading end.
        posix_spawn_file_actions_adddup2(&actions, output_[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, output_[0]);
        // The result is an error number, not -1. A pid of 0 marks that there is no child to wait
        // for or stop.
        if (posix_spawnp(&pid_, "openssl", &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // With our copy of the writing end closed, read reports the end if the child exits early.
        // The -1 keeps the destructor from closing the descriptor again.
        close(output_[1]);
        output_[1] = -1;
        // It says ACCEPT once it listens.
        std::string said;
        char buffer[256];
        pollfd ready{output_[0], POLLIN, 0};
        // The text is gathered across reads because the word may arrive in pieces. Five seconds
        // without output, or the end of the output, stops the wait.
        while (pid_ > 0 && said.find("ACCEPT") == std::string::npos && poll(&ready, 1, 5000) > 0) {
            ssize_t got = read(output_[0], buffer, sizeof buffer);
            if (got <= 0) break;
            said.append(buffer, static_cast<size_t>(got));
        }
        listening_ = said.find("ACCEPT") != std::string::npos;
    }
    ~TlsServer() {
        // The check matters: kill with pid 0 would signal this program's whole process group.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie until the test
            // program ends.
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : output_) {
            if (fd >= 0) close(fd);
        }
    }

    bool listening() const { return listening_; }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    const std::string& certificate() const { return certificate_; }

private:
    std::string certificate_;
    int output_[2] = {-1, -1};
    pid_t pid_ = 0;
    uint16_t port_ = 0;
    bool listening_ = false;
};

TEST_F(HttpClientTest, TlsCertificatesAndHostNamesAreVerified) {
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs the openssl program";
    TempDir dir;
    TlsServer rightHost(dir, "right", "IP:127.0.0.1");
    TlsServer wrongHost(dir, "wrong", "DNS:elsewhere.test");
    ASSERT_TRUE(rightHost.listening() && wrongHost.listening());

    // Has to come before setCaBundle: this is the case where nothing vouches for the certificate.
    Outcome untrusted = fetch(rightHost.url());
    EXPECT_FALSE(untrusted.success) << "a certificate no authority signed";

    // A self-signed certificate is its own authority, so the file itself serves as the bundle.
    client.setCaBundle(rightHost.certificate());
    Outcome trusted = fetch(rightHost.url());
    // Trusting this certificate as well leaves the name as the only reason to refuse it: it is
    // made out to elsewhere.test but reached by address.
    client.setCaBundle(wrongHost.certificate());
    Outcome otherName = fetch(wrongHost.url());
    // Undone before the expectations, because the bundle belongs to the shared client.
    client.setCaBundle("");

    EXPECT_TRUE(trusted.success) << "the same server once its certificate is trusted";
    EXPECT_NE(trusted.body.find("s_server"), std::string::npos) << trusted.body;
    EXPECT_FALSE(otherName.success) << "a trusted certificate made out to another host";
}

}  // namespace

namespace {

TEST_F(HttpClientTest, AFailureIsLoggedWithItsLabelAndHostButNeverItsPathOrQuery) {
    std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
    testing::internal::CaptureStderr();
    // The path and the query both carry the word secret, so one search of the log covers both.
    client.get(refused + "/v3/l/12345678/i/android/FR/secret-device-id?referrer=secret-ref",
               [](bool, const std::vector<uint8_t>&) {}, "InstallLogging");
    // There is user information but no host after the @, a case where a careless fallback could
    // log the whole address.
    client.get("http://user:password@/path-only", [](bool, const std::vector<uint8_t>&) {}, "Odd");
    runUntilIdle();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("InstallLogging to 127.0.0.1:"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_EQ(log.find("password"), std::string::npos) << log;
}

TEST(HttpClientHostTest, TheHostIsTheAuthorityWithoutUserInformation) {
    EXPECT_EQ(eng::HttpClient::hostOf("https://log.example:8443/v3/l/x?y=z"), "log.example:8443");
    // Everything up to the @ is dropped, and a query ends the host even without a slash before it.
    // A port, as in the line above, is kept.
    EXPECT_EQ(eng::HttpClient::hostOf("http://me:pw@host.example?q"), "host.example");
    EXPECT_EQ(eng::HttpClient::hostOf("http://host.example#f"), "host.example");
    EXPECT_EQ(eng::HttpClient::hostOf("no scheme/path"), "");
}

}  // namespace

namespace {

TEST(HttpClientEncodingTest, OnlyUnreservedBytesStayAsTheyAre) {
    EXPECT_EQ(eng::HttpClient::percentEncode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20 rather than a plus sign, and the percent sign is itself encoded, so
    // decoding gives back the same text.
    EXPECT_EQ(eng::HttpClient::percentEncode("utm_source=a&b c/d?e#f%"), "utm_source%3Da%26b%20c%2Fd%3Fe%23f%25");
    // Encoding goes byte by byte, so the two UTF-8 bytes of the accented letter give two escapes.
    EXPECT_EQ(eng::HttpClient::percentEncode("caf\xC3\xA9"), "caf%C3%A9");
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    EXPECT_EQ(eng::HttpClient::percentEncode(std::string("\0\n", 2)), "%00%0A");
}

}  // namespace
