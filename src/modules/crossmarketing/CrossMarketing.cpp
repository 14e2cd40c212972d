#include "modules/crossmarketing/CrossMarketing.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/StateDump.h"
#include "modules/crossmarketing/CMDeviceCommunicator.h"
#include "modules/crossmarketing/CMHttpResponse.h"
#include "common/platform/GameSettings.h"

using eng::HttpClient;

CrossMarketing::CrossMarketing() {
    // The lambda keeps a bare this, which holds because the constructor is private and the
    // instance is the static in getInstance. The dump tells whether an identifier is held, not its
    // value.
    eng::StateDump::registerSection("crossPromotion", [this](eng::StateDump::Writer& w) {
        w.StartObject();
        w.Key("registered");
        w.Bool(!uuid.empty());
        w.Key("requestCnt");
        w.Int(requestCnt);
        w.Key("lastReport");
        w.String(lastReport.c_str());
        w.EndObject();
        return true;
    });
}

CrossMarketing* CrossMarketing::getInstance() {
    static CrossMarketing instance;
    return &instance;
}

// Ids are not removed when a request finishes, so this cancels by every id recorded since the last
// reset. The files and the settings from initialize stay, so the next login finds a stored
// identifier again.
void CrossMarketing::reset() {
    for (uint64_t id : requestIds) HttpClient::shared().cancel(id);
    requestIds.clear();
    uuid.clear();
    requestCnt = 0;
    lastReport.clear();
}

void CrossMarketing::initialize(const std::string& gameId, const std::string& closeBtn, const std::string& selectBtn,
                                const std::string& navigater) {
    CrossMarketing* self = getInstance();
    self->settingServerUrl();
    self->gameId = gameId;
    self->strCloseBtn = closeBtn;
    self->strSelectBtn = selectBtn;
    self->strNavigater = navigater;
    // Must come last: the report addresses are built from serverUrl and gameId.
    loginCrossmarketing();
}

void CrossMarketing::settingServerUrl() { serverUrl = GameSettings::logServerUrl(); }

// Each part ends in a slash so that callers can append to it. With gameId "abc" and uuid "u1" the
// access report goes to serverUrl + "/v3/l/abc/u1/a".
std::string CrossMarketing::urlV3() const { return "/v3/l/" + HttpClient::percentEncode(gameId) + "/"; }
std::string CrossMarketing::getUrlV3() const { return serverUrl + urlV3(); }
std::string CrossMarketing::getUrlV3UUID() const { return getUrlV3() + uuid + "/"; }   // uuid is unreserved only

void CrossMarketing::loginCrossmarketing() {
    CrossMarketing* self = getInstance();
    std::string stored = storedUuid();
    if (!stored.empty()) {
        referrerLogging();
        // The access report goes out only when uuid was still empty, so a second login in the same
        // run does not repeat it.
        if (self->uuid.empty()) {
            self->uuid = stored;
            accessLogging();
        }
        return;
    }
    // responceInstallLogging ignores an answer while an identifier is held, so uuid has to be
    // empty before the report is sent.
    self->uuid.clear();
    installLogging();
}

void CrossMarketing::installLogging() {
    std::string country = CMDeviceCommunicator::getCountryCode();
    std::string device = CMDeviceCommunicator::getDeviceUniqueID();
    // An empty device id ends the registration here, and uuid stays empty. The all-zero kNoDevice
    // is not empty and is sent like any other id.
    if (device.empty()) return;
    callHttpRequest(getInstance()->getUrlV3() + "i/android/" + HttpClient::percentEncode(country) + "/" +
                        HttpClient::percentEncode(device),
                    "InstallLogging", &responceInstallLogging);
}

void CrossMarketing::accessLogging() {
    if (!checkUUID()) return;
    callHttpRequest(getInstance()->getUrlV3UUID() + "a", "AccessLogging", &responceAccessLogging);
}

void CrossMarketing::referrerLogging() {
    if (!checkUUID()) return;
    std::string referrer = CMDeviceCommunicator::getAndroidReferrer();
    if (referrer.empty()) return;
    // The whole referrer is one query value; the server reads it back exactly as the host gave it.
    callHttpRequest(getInstance()->getUrlV3UUID() + "r?referrer=" + HttpClient::percentEncode(referrer),
                    "ReferrerLogging", &responceReferrerLogging);
    dataSave("", kReferrerFile);
}

bool CrossMarketing::checkUUID() { return !getInstance()->uuid.empty(); }

uint64_t CrossMarketing::callHttpRequest(const std::string& url, const char* label,
                                         void (*handler)(bool, const std::vector<uint8_t>&)) {
    CrossMarketing* self = getInstance();
    ++self->requestCnt;
    self->lastReport = label;
    uint64_t id = HttpClient::shared().get(url, handler, label);
    self->requestIds.push_back(id);
    return id;
}

std::string CrossMarketing::dataLoad(const std::string& name) {
    eng::FileUtils& files = eng::FileUtils::shared();
    // A file that yields no text reads as "", the same as an empty one, so storedUuid warns only
    // about content that is present but unusable.
    return files.readText(files.getWritablePath() + name).value_or("");
}

void CrossMarketing::dataSave(const std::string& content, const std::string& name) {
    eng::FileUtils& files = eng::FileUtils::shared();
    std::string error;
    if (!files.writeFile(files.getWritablePath() + name, content, &error)) {
        eng::log(eng::LogLevel::Warning, "cross-promotion: %s cannot be written: %s", name.c_str(), error.c_str());
    }
}

std::string CrossMarketing::uuidFromFile(const std::string& content) {
    // The content is checked whole and not trimmed: "abc" passes, while "abc" followed by a
    // newline is refused.
    return CMHttpResponse::isUsableUuid(content) ? content : "";
}

std::string CrossMarketing::storedUuid() {
    std::string content = dataLoad(kUuidFile);
    std::string uuid = uuidFromFile(content);
    if (uuid.empty() && !content.empty()) {
        eng::logOnce(eng::LogLevel::Warning, kUuidFile, "cross-promotion: cmfile.cm holds no usable identifier");
    }
    return uuid;
}

void CrossMarketing::responceInstallLogging(bool success, const std::vector<uint8_t>& body) {
    std::optional<std::string> assigned = CMHttpResponse::installUuid(success, body);
    CrossMarketing* self = getInstance();
    if (!assigned || !self->uuid.empty()) return;   // the first usable answer is the one that counts
    // uuid is set before the two reports because both return early without it. If the save fails,
    // the identifier still serves this run, but a later launch that finds no file sends a new
    // install report.
    self->uuid = *assigned;
    dataSave(self->uuid, kUuidFile);
    accessLogging();
    referrerLogging();
}

void CrossMarketing::responceAccessLogging(bool success, const std::vector<uint8_t>&) {
    CMHttpResponse::checkResponce(success, "AccessLogging");
}

void CrossMarketing::responceReferrerLogging(bool success, const std::vector<uint8_t>&) {
    CMHttpResponse::checkResponce(success, "ReferrerLogging");
}
