// The HTTP client on the browser's fetch (emscripten's Fetch API): the desktop's answers, caps and
// total time-out, with the transfer itself left to the browser, which follows redirects, sets its own
// User-Agent and asks the server for CORS headers. Answers arrive between frames from the browser's
// event loop and are delivered by the next poll(), as the desktop's are.
#include "engine/platform/HttpClient.h"

#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>

#include "engine/base/Log.h"

namespace eng {

struct HttpClient::Transfer {
    uint64_t id = 0;
    std::string label;                  // what the log names: label and host, never the whole address
    Callback callback;
    emscripten_fetch_t* fetch = nullptr;
    std::vector<uint8_t> body;
    bool tooLarge = false;
    bool done = false;
    bool success = false;
};

namespace {

bool speaksHttp(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

}  // namespace

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) {
        if (transfer->fetch) emscripten_fetch_close(transfer->fetch);
    }
    transfers_.clear();
}

void HttpClient::setTimeouts(long connectMs, long totalMs) {
    connectMs_ = connectMs;
    totalMs_ = totalMs;
}

uint64_t HttpClient::get(const std::string& url, Callback callback, const std::string& label) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->label = label + " to " + (hostOf(url).empty() ? "an unusable address" : hostOf(url));
    transfer->callback = std::move(callback);
    uint64_t id = transfer->id;
    if (offline_) {
        transfers_.emplace(id, std::move(transfer));
        return id;
    }
    if (!speaksHttp(url)) {
        log(LogLevel::Info, "http: %s failed: only http and https are spoken", transfer->label.c_str());
        transfer->done = true;          // delivered as a failure by the next poll
        transfers_.emplace(id, std::move(transfer));
        return id;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has no time-out of its own for connecting: the whole transfer has the total one.
    attr.timeoutMSecs = static_cast<unsigned long>(totalMs_);
    attr.userData = transfer.get();
    attr.onsuccess = [](emscripten_fetch_t* fetch) {
        auto* t = static_cast<Transfer*>(fetch->userData);
        t->done = true;
        if (fetch->numBytes > kMaxBodySize) {
            t->tooLarge = true;
        } else {
            t->success = fetch->status >= 200 && fetch->status < 300;
            if (t->success) t->body.assign(fetch->data, fetch->data + fetch->numBytes);
        }
    };
    attr.onerror = [](emscripten_fetch_t* fetch) {
        static_cast<Transfer*>(fetch->userData)->done = true;
    };
    attr.onprogress = [](emscripten_fetch_t* fetch) {
        // A body announced or grown past the cap stops at the next poll, as curl stops it.
        if (fetch->totalBytes > kMaxBodySize || fetch->dataOffset + fetch->numBytes > kMaxBodySize) {
            auto* t = static_cast<Transfer*>(fetch->userData);
            t->tooLarge = true;
            t->done = true;
        }
    };
    transfer->fetch = emscripten_fetch(&attr, url.c_str());
    if (!transfer->fetch) {
        log(LogLevel::Warning, "http: %s cannot start", transfer->label.c_str());
        transfer->done = true;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->fetch) emscripten_fetch_close(it->second->fetch);
    transfers_.erase(it);
}

void HttpClient::finish(Transfer& transfer, bool success) {
    if (!success) {
        std::string reason;
        if (transfer.tooLarge) {
            reason = "the body is larger than " + std::to_string(kMaxBodySize) + " bytes";
        } else if (!transfer.fetch) {
            reason = "it could not start";
        } else if (transfer.fetch->status == 0) {
            reason = "no answer (refused, timed out, or not allowed by the server's CORS headers)";
        } else {
            reason = "status " + std::to_string(transfer.fetch->status);
        }
        log(LogLevel::Info, "http: %s failed: %s", transfer.label.c_str(), reason.c_str());
        transfer.body.clear();
    }
    if (transfer.fetch) emscripten_fetch_close(transfer.fetch);
    transfer.fetch = nullptr;
    transfer.success = success;
}

void HttpClient::perform() {
    for (auto& [id, transfer] : transfers_) {
        if (transfer->done && transfer->fetch) finish(*transfer, transfer->success && !transfer->tooLarge);
    }
}

bool HttpClient::anyDone() const {
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->done) return true;
    }
    return false;
}

// The browser's loop cannot be waited on from inside a frame: these look and return.
bool HttpClient::waitForAnswer(int) {
    perform();
    return anyDone();
}

void HttpClient::wait(int) {}

void HttpClient::poll() {
    perform();
    // A callback may start or cancel requests, so each finished one is taken out before it runs.
    std::vector<uint64_t> finished;
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->done) finished.push_back(id);
    }
    for (uint64_t id : finished) {
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        if (observer_) observer_(id, transfer->success, transfer->body);
        if (transfer->callback) transfer->callback(transfer->success, transfer->body);
    }
}

bool HttpClient::deliver(uint64_t id, bool success, std::vector<uint8_t> body) {
    auto it = transfers_.find(id);
    if (it == transfers_.end() || it->second->done || it->second->fetch) return false;
    it->second->done = true;
    it->second->success = success;
    it->second->body = success ? std::move(body) : std::vector<uint8_t>();
    return true;
}

size_t HttpClient::pendingCount() const { return transfers_.size(); }

}  // namespace eng
