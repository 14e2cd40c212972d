#include "modules/crossmarketing/CMDeviceCommunicator.h"

#include "common/platform/host/HostBackend.h"

namespace {

constexpr const char* kStringAnswer = "()Ljava/lang/String;";

}  // namespace

std::string CMDeviceCommunicator::getCountryCode() {
    std::string code = HostBackend::shared().callString(kClassPath, "getCountryCode", kStringAnswer, {});
    return code.empty() ? "ZZ" : code;
}

std::string CMDeviceCommunicator::getDeviceUniqueID() {
    // value_or replaces only an absent result, so an empty answer passes through and makes
    // installLogging send nothing.
    return HostBackend::shared().callStringIfFound(kClassPath, "getDeviceUniqueID", kStringAnswer, {}).value_or(kNoDevice);
}

std::string CMDeviceCommunicator::getAndroidReferrer() {
    return HostBackend::shared().callString(kClassPath, "getReferrerData", kStringAnswer, {});
}
