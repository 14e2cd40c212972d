// The HTTP client's transfers on libcurl's multi interface (the browser's fetch: web/HttpBackend.cpp).
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/HttpTransfer.h"

namespace eng {

namespace {

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }

// Appends one chunk to the body vector passed as CURLOPT_WRITEDATA. The size is checked before the
// insert, so a body of exactly 4,194,304 bytes still passes, while a chunk that would bring it to
// 4,194,305 is refused whole.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    size_t bytes = size * count;
    if (body->size() + bytes > HttpClient::kMaxBodySize) return 0;   // curl stops with a write error
    body->insert(body->end(), data, data + bytes);
    return bytes;
}

}  // namespace

HttpClient::HttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) log(LogLevel::Error, "http: libcurl could not be started; every request will fail");
}

// Easy handles have to leave the multi handle before that is cleaned up, so transfers are released
// first. Answers still waiting are dropped without running their callbacks.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) release(*transfer);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

// Prepares an easy handle and queues it on the multi handle; the transfer itself advances only in
// perform(). If either step fails, the transfer is marked done with no request attached.
void HttpClient::start(Transfer& transfer, const std::string& url) {
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        log(LogLevel::Warning, "http: %s cannot start", transfer.label.c_str());
        transfer.done = true;
        return;
    }
    // The buffer gets its full size before curl is given its address; resizing it during the
    // request could leave curl writing to freed memory.
    transfer.errorText.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // perform() finds its way back from the easy handle through this pointer, so the transfer must
    // keep its address while the request lives.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle_.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_HTTP09_ALLOWED, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs_);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs_);
    // Stops early when the server announces too large a length; onBody catches bodies that only
    // turn out too large as they arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodySize));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, AppInfo::current().userAgent.c_str());
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer.done = true;
        return;
    }
    // Set only after the multi handle has accepted it, because release() takes a non-null request
    // as one it must remove.
    transfer.request = easy;
}

void HttpClient::release(Transfer& transfer) {
    if (!transfer.request) return;
    curl_multi_remove_handle(asMulti(multi_), static_cast<CURL*>(transfer.request));
    curl_easy_cleanup(static_cast<CURL*>(transfer.request));
    transfer.request = nullptr;
}

// Detaches curl before touching the body it writes into. A failed transfer loses what had arrived,
// so a partial body is not passed on.
void HttpClient::finish(Transfer& transfer, bool success) {
    release(transfer);
    transfer.done = true;
    transfer.success = success;
    if (!success) transfer.body.clear();
}

void HttpClient::perform() {
    if (!multi_) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Copied now because finish() removes the handle, and the message is not valid after that.
        CURLcode result = message->data.result;
        bool success = result == CURLE_OK && status >= 200 && status < 300;
        if (!success) {
            std::string reason = result != CURLE_OK
                                     ? (transfer->errorText[0] ? transfer->errorText.data() : curl_easy_strerror(result))
                                     : "status " + std::to_string(status);
            if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
                reason = "the body is larger than " + std::to_string(kMaxBodySize) + " bytes";
            }
            log(LogLevel::Info, "http: %s failed: %s", transfer->label.c_str(), reason.c_str());
        }
        finish(*transfer, success);
    }
}

// Returns at once when an answer is ready or there are no transfers at all, so an idle caller does
// not sleep for maxMs.
bool HttpClient::waitForAnswer(int maxMs) {
    perform();
    if (anyDone() || transfers_.empty()) return anyDone();
    if (multi_) curl_multi_poll(asMulti(multi_), nullptr, 0, maxMs, nullptr);
    perform();
    return anyDone();
}

// Only sleeps: the transfers move on at the next perform().
void HttpClient::wait(int maxMs) {
    if (anyDone()) return;
    if (multi_) curl_multi_poll(asMulti(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace eng
