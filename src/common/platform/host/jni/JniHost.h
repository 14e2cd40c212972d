#pragma once
#include <jni.h>

#include "common/platform/host/HostBackend.h"

// The phone's host: static methods of the app's Java part, called through JNI on the thread that
// calls (attached to the JVM when it is not yet). Every call runs inside a local frame of its own, so
// its local references (the class, the argument strings, the answer) are released when it returns.
// Any exception the JVM raises, in the lookup or in the method, is logged and cleared before the call
// returns; a class or method the host lacks is logged and the call does nothing ("" or false).
class JniHost : public HostBackend {
public:
    explicit JniHost(JavaVM* vm) : vm(vm) {}

    void callVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;
    std::string callString(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<HostArg>& args) override;
    bool callBool(const std::string& classPath, const std::string& method, const std::string& signature,
                  const std::vector<HostArg>& args) override;
    std::optional<std::string> callStringIfFound(const std::string& classPath, const std::string& method,
                                                 const std::string& signature,
                                                 const std::vector<HostArg>& args) override;

    // A static method found by class path and JNI signature. `classRef` is a local reference of the
    // caller's frame. On failure both are null and no exception is pending.
    struct StaticMethod {
        jclass classRef = nullptr;
        jmethodID method = nullptr;
    };
    static StaticMethod findStaticMethod(JNIEnv* env, const std::string& classPath, const std::string& method,
                                         const std::string& signature);

private:
    JNIEnv* env();
    // Looks the method up and converts the arguments inside a new local frame, runs `invoke` with
    // them, clears any exception and pops the frame; false when the method was not found or its
    // arguments could not be made (nothing ran).
    template <class Invoke>
    bool call(const std::string& classPath, const std::string& method, const std::string& signature,
              const std::vector<HostArg>& args, Invoke invoke);

    JavaVM* vm;
};
