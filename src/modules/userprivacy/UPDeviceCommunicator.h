#pragma once
#include <string>

// The consent module's calls into the app's Java part ("com/tarvolk/userprivacy/UserPrivacy").
class UPDeviceCommunicator {
public:
    static constexpr const char* kClassPath = "com/tarvolk/userprivacy/UserPrivacy";

    static std::string getCountry();   // the device's two-letter code; "" when the host has none
    static bool isADID();              // the advertising id may be used for interest-based ads
    static void getADID();             // asks the host to read the advertising-id state again
    static void openSettingView();     // the device's ads settings
    static bool isCountry(const std::string& code);   // the code is one of the listed countries
};
