/*
 * Runs HTTP GET requests on libcurl's multi interface and hands each answer to its callback from
 * the frame loop. get() files a transfer under a fresh id, perform() advances the network work and
 * marks finished transfers done, and poll() takes those out of the map and runs their callbacks.
 * Offline requests hold no curl handle and become done through deliver() instead, after which they
 * take the same way out. The map owns the transfers, and curl keeps raw pointers into them, so an
 * easy handle is removed and freed before its transfer is destroyed.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"

namespace eng {

// One request from get() until poll() or cancel() takes it out. With `easy` set it is in curl's
// hands; with `easy` null and `done` false it waits for deliver(); with `done` true its answer
// waits for poll().
struct HttpClient::Transfer {
    uint64_t id = 0;
    std::string label;                  // what the log names: label and host, never the whole address
    Callback callback;
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    bool done = false;
    bool success = false;
    // Curl writes here while the handle lives. It starts zeroed, so an empty first byte means curl
    // gave no detail.
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

// Runs inside curl_multi_perform. The limit is tested before inserting: with 4,194,000 bytes held,
// a chunk of 304 fits exactly and one of 305 is refused whole.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    size_t bytes = size * count;
    if (body->size() + bytes > HttpClient::kMaxBodySize) return 0;   // curl stops with a write error
    body->insert(body->end(), data, data + bytes);
    return bytes;
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) log(LogLevel::Error, "http: libcurl could not be started; every request will fail");
}

// Transfers that are offline or already done have no handle and are skipped. The rest are detached
// before the multi handle goes, and no callback runs for requests still pending.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        if (!transfer->easy) continue;
        curl_multi_remove_handle(asMulti(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

// Both are in milliseconds, and the total includes connecting: with 10000 and 30000, a connection
// that takes 9 s leaves 21 s for the rest.
void HttpClient::setTimeouts(long connectMs, long totalMs) {
    connectMs_ = connectMs;
    totalMs_ = totalMs;
}

// The callback does not run inside this call, even when the request fails at once, so the caller
// can store the id first.
uint64_t HttpClient::get(const std::string& url, Callback callback, const std::string& label) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->label = label + " to " + (hostOf(url).empty() ? "an unusable address" : hostOf(url));
    transfer->callback = std::move(callback);
    // Kept apart because the transfer is moved into the map before the id is returned.
    uint64_t id = transfer->id;

    if (offline_) {
        transfers_.emplace(id, std::move(transfer));
        return id;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        log(LogLevel::Warning, "http: %s cannot start", transfer->label.c_str());
        transfer->done = true;          // delivered as a failure by the next poll
        transfers_.emplace(id, std::move(transfer));
        return id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // This pointer and the two buffers below stay valid when the unique_ptr moves into the map,
    // since the transfer itself does not move on the heap.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle_.c_str());
        // Clears the default certificate directory too, which could otherwise vouch for servers
        // the bundle does not.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_HTTP09_ALLOWED, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs_);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodySize));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, AppInfo::current().userAgent.c_str());
    transfer->easy = easy;
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        // Cleared so that cancel() and the destructor do not free the handle a second time.
        transfer->easy = nullptr;
        transfer->done = true;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// An unknown id is ignored, which covers a request whose callback has run or is running now, as
// poll() erases it beforehand.
void HttpClient::cancel(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy) {
        curl_multi_remove_handle(asMulti(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
    }
    transfers_.erase(it);
}

// Needs a transfer whose handle is still on the multi handle. It leaves the transfer in the map
// for poll() to deliver.
void HttpClient::finish(Transfer& transfer, bool success) {
    curl_multi_remove_handle(asMulti(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    transfer.done = true;
    transfer.success = success;
    if (!success) transfer.body.clear();
}

void HttpClient::perform() {
    if (multi_) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            CURLcode result = message->data.result;
            // The status is that of the last response, after redirects: a 302 leading to a 200
            // succeeds, a 204 succeeds with an empty body, and a 304 fails.
            bool success = result == CURLE_OK && status >= 200 && status < 300;
            if (!success) {
                std::string reason = result != CURLE_OK
                                         ? (transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(result))
                                         : "status " + std::to_string(status);
                // Curl's own text would speak of a failed write, so the size limit that onBody or
                // the announced length ran into is named instead.
                if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
                    reason = "the body is larger than " + std::to_string(kMaxBodySize) + " bytes";
                }
                log(LogLevel::Info, "http: %s failed: %s", transfer->label.c_str(), reason.c_str());
            }
            finish(*transfer, success);
        }
    }
}

bool HttpClient::anyDone() const {
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->done) return true;
    }
    return false;
}

// Works in three steps: collect what is already there, sleep until there is network activity or
// the time is up, then collect again. True can therefore come back well before maxMs.
bool HttpClient::waitForAnswer(int maxMs) {
    perform();
    if (anyDone() || transfers_.empty()) return anyDone();
    if (multi_) curl_multi_poll(asMulti(multi_), nullptr, 0, maxMs, nullptr);
    perform();
    return anyDone();
}

void HttpClient::poll() {
    perform();

    // A callback may start or cancel requests, so each finished one is taken out before it runs.
    std::vector<uint64_t> finished;
    // Ids are gathered in ascending order, so answers found in one poll are delivered in the order
    // they were requested. Requests started by a callback wait for a later poll.
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->done) finished.push_back(id);
    }
    for (uint64_t id : finished) {
        auto it = transfers_.find(id);
        // An earlier callback may have cancelled this one: if 3 and 5 are finished and 3's
        // callback cancels 5, neither the observer nor 5's callback hears of it.
        if (it == transfers_.end()) continue;
        // Held locally so the callback and body outlive the call, even if the callback cancels its
        // own id.
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        if (observer_) observer_(id, transfer->success, transfer->body);
        if (transfer->callback) transfer->callback(transfer->success, transfer->body);
    }
}

bool HttpClient::deliver(uint64_t id, bool success, std::vector<uint8_t> body) {
    auto it = transfers_.find(id);
    // Refuses a request that already has an answer or is still in curl's hands, so a recorded
    // answer cannot replace a real one.
    if (it == transfers_.end() || it->second->done || it->second->easy) return false;
    it->second->done = true;
    it->second->success = success;
    it->second->body = success ? std::move(body) : std::vector<uint8_t>();
    return true;
}

size_t HttpClient::pendingCount() const { return transfers_.size(); }

// Does not advance transfers itself, so follow it with poll() or waitForAnswer() to see progress.
void HttpClient::wait(int maxMs) {
    if (anyDone()) return;
    if (multi_) curl_multi_poll(asMulti(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace eng
