#pragma once
#include <string>

#include "platform/host/HostBackend.h"

// The host of the desktop game. Every call is appended as one JSON object per line to
// "host-calls.jsonl" in the writable directory: {"time": game seconds, "frame": frame number,
// "class": class path, "method": name, "args": [...]}. Answers come from the game settings file.
class DesktopHost : public HostBackend {
public:
    static constexpr const char* kLogName = "host-calls.jsonl";

    void callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<HostArg>& args) override;
    bool callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;

private:
    void append(const std::string& classPath, const std::string& method, const std::vector<HostArg>& args);
};
