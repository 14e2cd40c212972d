#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reading the logging server's answers.
class CMHttpResponse {
public:
    static constexpr size_t kMaxAnswerSize = 1024 * 1024;   // a longer answer counts as failed

    // True when the request succeeded; the label names the report in the log.
    static bool checkResponce(bool success, const char* label);
    static std::string getResponceData(const std::vector<uint8_t>& body);
    // The "uuid" string of an install answer when it is a usable identifier (isUsableUuid); nothing
    // for a failure, an oversized body, anything but a JSON object, or a missing or unusable "uuid".
    static std::optional<std::string> installUuid(bool success, const std::vector<uint8_t>& body);
    // 1 to 128 unreserved characters (letters, digits, "-._~"): it goes into every later address and
    // into "cmfile.cm", so nothing else is taken, from the server or from the file.
    static bool isUsableUuid(const std::string& uuid);
};
