/*
 * Passes the consent module's questions to the installed host backend as calls named by Java
 * class, method and signature, and matches country codes against a fixed list. No answer is kept,
 * so every query reaches the host again.
 */
#include "modules/userprivacy/UPDeviceCommunicator.h"

#include <algorithm>
#include <string_view>

#include "common/platform/host/HostBackend.h"

namespace {

// Where the policy must be offered, by the code the device reports (exact, case-sensitive).
constexpr std::string_view kListedCountries[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "AE",
};

}  // namespace

std::string UPDeviceCommunicator::getCountry() {
    return HostBackend::shared().callString(kClassPath, "getCountryCode", "()Ljava/lang/String;", {});
}

bool UPDeviceCommunicator::isADID() { return HostBackend::shared().callBool(kClassPath, "isAdid", "()Z", {}); }

void UPDeviceCommunicator::getADID() { HostBackend::shared().callVoid(kClassPath, "getAdid", "()V", {}); }

void UPDeviceCommunicator::openSettingView() {
    HostBackend::shared().callVoid(kClassPath, "openSettingView", "()V", {});
}

// Compares the whole code with each entry; a code that is not found leaves the search at the end,
// so "KR" gives false.
bool UPDeviceCommunicator::isCountry(const std::string& code) {
    return std::find(std::begin(kListedCountries), std::end(kListedCountries), code) != std::end(kListedCountries);
}
