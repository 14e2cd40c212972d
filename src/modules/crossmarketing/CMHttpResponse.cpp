/*
 * Turns the outcome of a logging request into something the callers can act on. A failure becomes
 * a log line, and an install answer yields an identifier only after its size, JSON form, type and
 * characters have been checked in that order.
 */
#include "modules/crossmarketing/CMHttpResponse.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

bool CMHttpResponse::checkResponce(bool success, const char* label) {
    if (!success) eng::log(eng::LogLevel::Info, "cross-promotion: %s failed", label);
    return success;
}

std::string CMHttpResponse::getResponceData(const std::vector<uint8_t>& body) {
    return std::string(body.begin(), body.end());
}

bool CMHttpResponse::isUsableUuid(const std::string& uuid) {
    // The parameter is unsigned char because isalnum is undefined for the negative values a plain
    // char can hold.
    return !uuid.empty() && uuid.size() <= 128 && std::all_of(uuid.begin(), uuid.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

std::optional<std::string> CMHttpResponse::installUuid(bool success, const std::vector<uint8_t>& body) {
    if (!checkResponce(success, "InstallLogging") || body.size() > kMaxAnswerSize) return std::nullopt;
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(body.data()), body.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    auto it = doc.FindMember("uuid");
    if (it == doc.MemberEnd() || !it->value.IsString()) return std::nullopt;
    // Taking the length keeps an embedded NUL in the string, so isUsableUuid refuses the value
    // instead of seeing it cut short.
    std::string uuid(it->value.GetString(), it->value.GetStringLength());
    if (!isUsableUuid(uuid)) {
        eng::log(eng::LogLevel::Warning, "cross-promotion: the server's installation identifier is not usable");
        return std::nullopt;
    }
    return uuid;
}
