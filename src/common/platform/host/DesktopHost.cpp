/*
 * Plays the part of the phone's Java side on a desktop or in a browser page. The three call
 * methods first append the call to a log as one JSON line and then answer it: strings come from a
 * table, one boolean comes from the settings, and one void call may open a link. A link is opened
 * only after setOpensLinks(true) and when isOpenableLink accepts it. HostBackend::shared() creates
 * this host on first use unless another backend was installed.
 */
#include "common/platform/host/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "common/platform/GameSettings.h"

extern char** environ;

namespace {

// Held inside a function so that it exists by its first use, whatever the order in which static
// objects are initialised.
std::unique_ptr<HostBackend>& installed() {
    static std::unique_ptr<HostBackend> backend;
    return backend;
}

bool& opensLinks() {
    static bool opens = false;
    return opens;
}

// Checks the 8-4-4-4-12 layout only, not the version digits. Length must be exactly 36, so a kept
// file with a trailing newline is refused and deviceIdentifier makes a new identifier.
bool isUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison catches both a missing dash and a dash in the wrong place.
        if (dash != (text[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// The answers a phone's Java part gives, by class path and method; every other call answers "" or false.
using Answer = std::string (*)();
// Holds functions rather than texts, so an answer is worked out at the time of the call and
// follows the settings then loaded.
const std::map<std::pair<std::string, std::string>, Answer>& stringAnswers() {
    static const std::map<std::pair<std::string, std::string>, Answer> answers = {
        {{"com/tarvolk/userprivacy/UserPrivacy", "getCountryCode"}, [] { return GameSettings::hostCountryCode(); }},
        {{"com/tarvolk/crossmarketing/CrossMarketing", "getCountryCode"},
         [] { return GameSettings::hostCountryCode(); }},
        {{"com/tarvolk/crossmarketing/CrossMarketing", "getDeviceUniqueID"}, &DesktopHost::deviceIdentifier},
        {{"com/tarvolk/crossmarketing/CrossMarketing", "getReferrerData"},
         [] { return GameSettings::hostInstallReferrer(); }},
    };
    return answers;
}

}  // namespace

void DesktopHost::setOpensLinks(bool opens) { opensLinks() = opens; }

// Returns the identifier kept in the writable folder, or makes and stores one when the file is
// missing or malformed. If storing fails the new identifier is still returned, but the next call
// will make a different one.
std::string DesktopHost::deviceIdentifier() {
    const std::string path = eng::FileUtils::shared().getWritablePath() + kDeviceIdName;
    if (std::optional<std::string> kept = eng::FileUtils::shared().readText(path); kept && isUuid(*kept)) return *kept;
    // From the system's entropy, not the game's random engine, whose sequence a seeded run replays.
    unsigned char bytes[16] = {};
    std::ifstream random("/dev/urandom", std::ios::binary);
    random.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // Marks a random (version 4) UUID: the high half of byte 6 becomes 4 (0xAB turns into 0x4B),
    // and the top two bits of byte 8 become 10 (0xFF turns into 0xBF).
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where isUuid
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    std::string error;
    if (!eng::FileUtils::shared().writeFile(path, id, &error)) {
        eng::logOnce(eng::LogLevel::Warning, path, "the device identifier cannot be kept: " + error);
    }
    return id;
}

bool DesktopHost::isOpenableLink(const std::string& link) {
    std::string scheme = link.substr(0, link.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((scheme != "http" && scheme != "https") || link.size() <= scheme.size() + 3) return false;
    for (unsigned char c : link) {
        // Refuses spaces and control characters; bytes from 0x80 up pass.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// In a page the link opens in a new tab, with no way back to the game's page (noopener).
EM_JS(void, openInNewTab, (const char* link), { window.open(UTF8ToString(link), '_blank', 'noopener'); });
// Host calls show in a browser's console too (node's output stays the desktop's).
EM_JS(void, logHostCall, (const char* line), {
    if (typeof window !== 'undefined') console.log('host call ' + UTF8ToString(line));
});
#endif

void DesktopHost::openInBrowser(const std::string& link) {
#ifdef __EMSCRIPTEN__
    openInNewTab(link.c_str());
    return;
#endif
    // No shell: xdg-open gets the address as its one argument. The middle child reaps at once, so the
    // game never waits for the browser and leaves no zombie behind.
    pid_t middle = fork();
    if (middle == 0) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(link.c_str()), nullptr};
        pid_t opener = 0;
        // _exit skips the exit handlers and stdio buffers copied from the game, which must not run
        // or be flushed twice. Status 0 means that xdg-open was started, not that a page was
        // shown.
        _exit(posix_spawnp(&opener, "xdg-open", nullptr, nullptr, argv, environ) == 0 ? 0 : 1);
    }
    int status = 0;
    // The fork result is tested first, because waitpid(-1) would wait for any child of the game.
    if (middle < 0 || waitpid(middle, &status, 0) != middle || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        eng::log(eng::LogLevel::Warning, "host: the browser could not be started for a link");
    }
}

HostBackend& HostBackend::shared() {
    if (!installed()) installed() = std::make_unique<DesktopHost>();
    return *installed();
}

// Destroys the backend held before, so a reference from shared() must not be kept across this
// call. Installing null makes the next shared() create a DesktopHost again.
void HostBackend::install(std::unique_ptr<HostBackend> backend) { installed() = std::move(backend); }

void DesktopHost::append(const std::string& classPath, const std::string& method,
                         const std::vector<HostArg>& args) {
    const eng::Director& director = eng::Director::shared();
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("time");
    w.Double(director.totalTime());
    w.Key("frame");
    w.Uint64(director.frameCount());
    w.Key("class");
    w.String(classPath.c_str(), static_cast<rapidjson::SizeType>(classPath.size()));
    w.Key("method");
    w.String(method.c_str(), static_cast<rapidjson::SizeType>(method.size()));
    w.Key("args");
    w.StartArray();
    for (const HostArg& arg : args) {
        if (const std::string* text = std::get_if<std::string>(&arg)) {
            w.String(text->c_str(), static_cast<rapidjson::SizeType>(text->size()));
        } else if (const int* number = std::get_if<int>(&arg)) {
            w.Int(*number);
        } else {
            // Whatever is neither string nor int is taken to be a bool; another type in HostArg
            // would need its own branch, or std::get would throw.
            w.Bool(std::get<bool>(arg));
        }
    }
    w.EndArray();
    w.EndObject();

    // Appending one short line keeps the log whole up to its last call even when the process is killed.
    const std::string path = eng::FileUtils::shared().getWritablePath() + kLogName;
    // Append mode keeps the lines of earlier launches. A log that can't be opened is reported
    // once, and the call is still answered.
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        eng::logOnce(eng::LogLevel::Warning, path, "host log " + path + " cannot be opened");
        return;
    }
    std::fprintf(file, "%s\n", buffer.GetString());
    std::fclose(file);
#ifdef __EMSCRIPTEN__
    logHostCall(buffer.GetString());
#endif
}

void DesktopHost::callVoid(const std::string& classPath, const std::string& method, const std::string&,
                           const std::vector<HostArg>& args) {
    // Logged before the checks, so a link that isn't opened leaves its line too.
    append(classPath, method, args);
    if (classPath != "com/tarvolk/skirmora/DeviceCommunicator" || method != "goUrlLink" || args.size() != 1) return;
    const std::string* link = std::get_if<std::string>(&args[0]);
    if (!link || !opensLinks()) return;
    if (!isOpenableLink(*link)) {
        eng::log(eng::LogLevel::Warning, "host: only http and https links are opened");
        return;
    }
    openInBrowser(*link);
}

std::string DesktopHost::callString(const std::string& classPath, const std::string& method,
                                    const std::string&, const std::vector<HostArg>& args) {
    append(classPath, method, args);
    auto answer = stringAnswers().find({classPath, method});
    // A pair that isn't in the table answers "", and the arguments affect only the log.
    return answer == stringAnswers().end() ? "" : answer->second();
}

bool DesktopHost::callBool(const std::string& classPath, const std::string& method, const std::string&,
                           const std::vector<HostArg>& args) {
    append(classPath, method, args);
    if (classPath == "com/tarvolk/userprivacy/UserPrivacy" && method == "isAdid") return GameSettings::hostAdidAllowed();
    return false;
}
