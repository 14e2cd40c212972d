#pragma once
#include <string>

#include "common/platform/host/HostBackend.h"

// The host of the desktop game. Every call is appended as one JSON object per line to
// "host-calls.jsonl" in the writable directory: {"time": game seconds, "frame": frame number,
// "class": class path, "method": name, "args": [...]}; answers are never written. The country code,
// the advertising-identifier state and the install referrer come from the game settings file; the
// device identifier is made once and kept in the writable directory. Links open in the user's
// browser when the game runs in a window (setOpensLinks), and only http and https links.
class DesktopHost : public HostBackend {
public:
    static constexpr const char* kLogName = "host-calls.jsonl";
    static constexpr const char* kDeviceIdName = "host-device-id";

    // The shell's window turns this on; headless and in tests links are only logged.
    static void setOpensLinks(bool opens);
    // A random UUID (version 4), made at the first ask and kept in kDeviceIdName; a file that does
    // not hold one is replaced.
    static std::string deviceIdentifier();
    // True for an absolute http or https address without spaces or control characters.
    static bool isOpenableLink(const std::string& link);

    void callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<HostArg>& args) override;
    bool callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;

private:
    static void openInBrowser(const std::string& link);
    void append(const std::string& classPath, const std::string& method, const std::vector<HostArg>& args);
};
