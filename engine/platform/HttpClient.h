#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Asynchronous HTTP GET, driven from the frame loop; main thread only. Transfers run inside poll()
// without blocking, and every callback runs from a later poll(), on the thread that calls it, once.
// TLS certificates and host names are verified; only http and https are spoken (redirects too).
class HttpClient {
public:
    using Callback = std::function<void(bool success, const std::vector<uint8_t>& body)>;

    static constexpr size_t kMaxBodySize = 4 * 1024 * 1024;   // a larger body is a failure

    static HttpClient& shared();

    // success = transfer complete and status 2xx; the body is empty on failure. Returns a request id
    // (never 0); a request that cannot even start fails in the next poll(). A failure is logged with
    // the label and the address's host only: paths and queries may carry identifiers.
    uint64_t get(const std::string& url, Callback callback, const std::string& label = "request");
    // `text` with every byte but the unreserved ones (letters, digits, "-._~") written as %XX: safe
    // as one path segment or one query value, and read back by the server exactly as given.
    static std::string percentEncode(const std::string& text);
    // The host of an address ("" when there is none): what the log may show of it.
    static std::string hostOf(const std::string& url);
    void cancel(uint64_t id);           // its callback never runs (an owner that goes away cancels)
    void poll();                        // the frame loop calls this once per frame
    size_t pendingCount() const;        // requests whose callback has not run yet
    uint64_t startedCount() const { return nextId_ - 1; }   // requests ever started

    // Applies to requests started afterwards. Defaults: 10 s to connect, 30 s in all.
    void setTimeouts(long connectMs, long totalMs);
    // Trusts only the certificates in this PEM file ("" = the system's); a development server, tests.
    void setCaBundle(const std::string& pemFile) { caBundle_ = pemFile; }
    // Blocks until a transfer has something to do or `maxMs` has passed (tests and tools that wait).
    void wait(int maxMs);
    // Moves transfers on for at most `maxMs` and answers whether an answer waits for the next poll();
    // runs no callback (the frame loop's pacing).
    bool waitForAnswer(int maxMs);

    // Replays: offline, requests start no transfer and wait for deliver(), which hands a recorded
    // answer to the request `id` for the next poll(); false when no such request waits.
    void setOffline(bool offline) { offline_ = offline; }
    bool deliver(uint64_t id, bool success, std::vector<uint8_t> body);
    // Told of every answer just before its callback runs (recording).
    using Observer = std::function<void(uint64_t id, bool success, const std::vector<uint8_t>& body)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    ~HttpClient();

private:
    struct Transfer;

    HttpClient();
    // The back end's part (HttpBackend.cpp): start a transfer (or mark it done, to fail), let go of
    // whatever it holds, finish one, and move every transfer on, marking finished ones done.
    void start(Transfer& transfer, const std::string& url);
    void release(Transfer& transfer);
    void finish(Transfer& transfer, bool success);
    void perform();
    bool anyDone() const;

    void* multi_ = nullptr;             // the back end's own state (curl's multi handle); its headers stay out of here
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
    uint64_t nextId_ = 1;
    long connectMs_ = 10000;
    long totalMs_ = 30000;
    std::string caBundle_;
    bool offline_ = false;
    Observer observer_;
};

}  // namespace eng
