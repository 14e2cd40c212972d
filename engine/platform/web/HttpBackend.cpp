// The HTTP client on the browser's fetch (emscripten's Fetch API): the desktop's answers, caps and
// total time-out, with the transfer itself left to the browser, which follows redirects, sets its own
// User-Agent and asks the server for CORS headers. Answers arrive between frames from the browser's
// event loop and are delivered by the next poll(), as the desktop's are.
#include "engine/platform/HttpClient.h"

#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/HttpTransfer.h"

namespace eng {

namespace {

bool speaksHttp(const std::string& url) {
    std::string scheme = url.substr(0, url.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

emscripten_fetch_t* fetchOf(void* request) { return static_cast<emscripten_fetch_t*>(request); }

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : transfers_) release(*transfer);
    transfers_.clear();
}

void HttpClient::start(Transfer& transfer, const std::string& url) {
    if (!speaksHttp(url)) {
        log(LogLevel::Info, "http: %s failed: only http and https are spoken", transfer.label.c_str());
        transfer.done = true;
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has no time-out of its own for connecting: the whole transfer has the total one.
    attr.timeoutMSecs = static_cast<unsigned long>(totalMs_);
    attr.userData = &transfer;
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
    transfer.request = emscripten_fetch(&attr, url.c_str());
    if (!transfer.request) {
        log(LogLevel::Warning, "http: %s cannot start", transfer.label.c_str());
        transfer.done = true;
    }
}

void HttpClient::release(Transfer& transfer) {
    if (transfer.request) emscripten_fetch_close(fetchOf(transfer.request));
    transfer.request = nullptr;
}

void HttpClient::finish(Transfer& transfer, bool success) {
    if (!success) {
        std::string reason;
        if (transfer.tooLarge) {
            reason = "the body is larger than " + std::to_string(kMaxBodySize) + " bytes";
        } else if (!transfer.request) {
            reason = "it could not start";
        } else if (fetchOf(transfer.request)->status == 0) {
            reason = "no answer (refused, timed out, or not allowed by the server's CORS headers)";
        } else {
            reason = "status " + std::to_string(fetchOf(transfer.request)->status);
        }
        log(LogLevel::Info, "http: %s failed: %s", transfer.label.c_str(), reason.c_str());
        transfer.body.clear();
    }
    release(transfer);
    transfer.success = success;
}

void HttpClient::perform() {
    for (auto& [id, transfer] : transfers_) {
        if (transfer->done && transfer->request) finish(*transfer, transfer->success && !transfer->tooLarge);
    }
}

// The browser's loop cannot be waited on from inside a frame: these look and return.
bool HttpClient::waitForAnswer(int) {
    perform();
    return anyDone();
}

void HttpClient::wait(int) {}

}  // namespace eng
