#pragma once
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace eng {

// One request, as HttpClient and its back end (curl on the desktop, the browser's fetch on the web)
// share it. `request` is the back end's own handle; null when nothing is in flight (not started, done,
// or waiting for a replay's deliver()).
struct HttpClient::Transfer {
    uint64_t id = 0;
    std::string label;                  // what the log names: label and host, never the whole address
    Callback callback;
    void* request = nullptr;
    std::vector<uint8_t> body;
    std::vector<char> errorText;        // a back end's own error buffer, when it has one
    bool tooLarge = false;
    bool done = false;
    bool success = false;
};

}  // namespace eng
