/*
 * Answers host calls without a Java side: each call is appended as one JSON line to a log in the
 * writable path and gets a fixed reply. The three call methods share append and differ only in
 * what they return. The backend in use sits in one process-wide slot, filled on first use unless
 * install came earlier.
 */
#include "platform/host/DesktopHost.h"

#include <cstdio>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

// A static inside the function is built at the first call, so the slot is ready even for code that
// runs during static initialisation.
std::unique_ptr<HostBackend>& installed() {
    static std::unique_ptr<HostBackend> backend;
    return backend;
}

}  // namespace

HostBackend& HostBackend::shared() {
    if (!installed()) installed() = std::make_unique<DesktopHost>();
    return *installed();
}

// The former backend is destroyed here, so a reference from shared() must not be kept across this
// call. After installing null, the next shared() creates a DesktopHost.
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
            // Whatever is neither string nor int is taken as a bool; std::get would throw for a
            // further kind added to HostArg.
            w.Bool(std::get<bool>(arg));
        }
    }
    w.EndArray();
    w.EndObject();

    // Appending one short line keeps the log whole up to its last call even when the process is killed.
    const std::string path = eng::FileUtils::shared().getWritablePath() + kLogName;
    FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        eng::logOnce(eng::LogLevel::Warning, path, "host log " + path + " cannot be opened");
        return;
    }
    // The writer escapes line breaks and zero bytes inside strings, so a record stays on one line
    // and "%s" prints it whole.
    std::fprintf(file, "%s\n", buffer.GetString());
    std::fclose(file);
}

void DesktopHost::callVoid(const std::string& classPath, const std::string& method, const std::string&,
                           const std::vector<HostArg>& args) {
    append(classPath, method, args);
}

std::string DesktopHost::callString(const std::string& classPath, const std::string& method,
                                    const std::string&, const std::vector<HostArg>& args) {
    append(classPath, method, args);
    return "";
}

bool DesktopHost::callBool(const std::string& classPath, const std::string& method, const std::string&,
                           const std::vector<HostArg>& args) {
    append(classPath, method, args);
    return false;
}
