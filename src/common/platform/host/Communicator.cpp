/*
 * Joins the package path to className, which must bring its own leading slash, and forwards the
 * call.
 */
#include "common/platform/host/Communicator.h"

void Communicator::callAndroidStaticFunc(const char* className, const char* method, const char* signature,
                                         const std::vector<HostArg>& args) {
    HostBackend::shared().callVoid(std::string(kPackage) + className, method, signature, args);
}
