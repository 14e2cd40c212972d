#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One argument of a host call: a string, an int or a boolean, as the Java signatures take them.
using HostArg = std::variant<std::string, int, bool>;

// What stands behind the host classes: static methods of the app's Java part on the phone (JNI), the
// desktop host here. A call names the class path ("com/tarvolk/skirmora/GSCommunicator"), the method
// and its JNI signature. A call the back end cannot make does nothing and answers "" or false.
class HostBackend {
public:
    virtual ~HostBackend() = default;
    virtual void callVoid(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<HostArg>& args) = 0;
    virtual std::string callString(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<HostArg>& args) = 0;
    virtual bool callBool(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<HostArg>& args) = 0;
    // callString, but nothing when the host lacks the class or the method, for callers whose fallback
    // differs from an empty answer.
    virtual std::optional<std::string> callStringIfFound(const std::string& classPath, const std::string& method,
                                                         const std::string& signature,
                                                         const std::vector<HostArg>& args) {
        return callString(classPath, method, signature, args);
    }

    // The back end every host class calls through; the desktop host until another is installed.
    static HostBackend& shared();
    static void install(std::unique_ptr<HostBackend> backend);
};
