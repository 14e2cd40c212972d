#pragma once
#include <string>
#include <vector>

#include "common/platform/host/HostBackend.h"

// The host classes of the app's Java part, under one package path. Calls return nothing; a class or
// method the host lacks makes the call a no-op.
namespace Communicator {

inline constexpr const char* kPackage = "com/tarvolk/skirmora";

// Calls a static void method of `className` ("/AnalyticsCommunicator") under the package.
void callAndroidStaticFunc(const char* className, const char* method, const char* signature,
                           const std::vector<HostArg>& args = {});

}  // namespace Communicator
