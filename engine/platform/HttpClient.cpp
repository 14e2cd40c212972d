// What every back end shares: ids, labels, the replay's offline requests and the delivery of answers.
// The transfers themselves are HttpBackend.cpp's (curl; web/HttpBackend.cpp in a browser).
#include "engine/platform/HttpClient.h"

#include "engine/platform/HttpTransfer.h"

namespace eng {

HttpClient& HttpClient::shared() {
    static HttpClient instance;
    return instance;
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
    const uint64_t id = transfer->id;
    if (!offline_) start(*transfer, url);   // a request that cannot start is done, and fails at the next poll
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::cancel(uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    release(*it->second);
    transfers_.erase(it);
}

bool HttpClient::anyDone() const {
    for (const auto& [id, transfer] : transfers_) {
        if (transfer->done) return true;
    }
    return false;
}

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
    if (it == transfers_.end() || it->second->done || it->second->request) return false;
    it->second->done = true;
    it->second->success = success;
    it->second->body = success ? std::move(body) : std::vector<uint8_t>();
    return true;
}

size_t HttpClient::pendingCount() const { return transfers_.size(); }

}  // namespace eng
