#pragma once
#include <string>

// The cross-promotion module's calls into the app's Java part ("com/tarvolk/crossmarketing/CrossMarketing").
class CMDeviceCommunicator {
public:
    static constexpr const char* kClassPath = "com/tarvolk/crossmarketing/CrossMarketing";
    static constexpr const char* kNoDevice = "00000000-0000-0000-0000-000000000000";

    static std::string getCountryCode();      // "ZZ" when the host has none or answers ""
    static std::string getDeviceUniqueID();   // kNoDevice when the host lacks the method; "" stays ""
    static std::string getAndroidReferrer();  // "" when the host has none
};
