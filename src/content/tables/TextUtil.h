#pragma once
#include <string>

// Display names of weapons and etc items, etc item descriptions and the short names used in analytics.
class TextUtil {
public:
    static std::string getShurikenName(int type);   // "FIRE SHURIKEN"; "SHURIKEN" outside 0-10
    static std::string getKnifeName(int type);      // "DRILL KNIFE"; "KNIFE" outside 11-22
    static std::string getEtcName(int id);          // "" outside 0-6, like the two below
    static std::string getEtcInfo(int id);
    static std::string getEtcLogName(int id);
};
