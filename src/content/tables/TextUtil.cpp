#include "content/tables/TextUtil.h"

#include "content/tables/WeaponStaticUtils.h"

namespace {

// Name prefixes by weapon type; each ends in a blank. Type 23 has none.
constexpr const char* kWeaponNamePrefixes[WeaponStaticUtils::kWeaponTypeCnt] = {
    "NORMAL ", "FIRE ", "FAST ", "GROW ", "THUNDER ", "SLOW ", "GHOST ", "MACE ",
    "BULLET ", "ROSARY ", "AI ", "NORMAL ", "FIRE ", "DRILL ", "CIRCLE ", "THUNDER ",
    "POSEIDON ", "CURSE ", "BEAM ", "POWER BUFF ", "NUCLEAR ", "CROSS ", "NEEDLE ", "",
};

struct EtcText {
    const char* name;
    const char* info;
    const char* logName;
};

constexpr EtcText kEtcTexts[WeaponStaticUtils::kEtcItemCnt] = {
    {"ARROW SHOT", "QWER", "arrowshot"},
    {"TRIPLE ARROW", "3 ARROW HOLES", "triplearrow"},
    {"PLUS BAR", "LONGER BAR", "plusbar"},
    {"BIG ARROW", "BIG POWERFUL ARROW", "bigarrow"},
    {"SEVEN SECOND BAR", "7 SECONDS SHIELD", "sevensecondbar"},
    {"KNIFE POWER", "KNIFE POWER UP +30%", "knifepower"},
    {"SHURIKEN POWER", "SHURIKEN POWER UP +30%", "shurikenpower"},
};

constexpr int kLastNamedKnifeType = 22;

constexpr bool isEtcId(int id) { return id >= 0 && id < WeaponStaticUtils::kEtcItemCnt; }

}  // namespace

std::string TextUtil::getShurikenName(int type) {
    const bool named = type >= 0 && type <= WeaponStaticUtils::kLastShurikenType;
    return std::string(named ? kWeaponNamePrefixes[type] : "") + "SHURIKEN";
}

std::string TextUtil::getKnifeName(int type) {
    const bool named = type > WeaponStaticUtils::kLastShurikenType && type <= kLastNamedKnifeType;
    return std::string(named ? kWeaponNamePrefixes[type] : "") + "KNIFE";
}

std::string TextUtil::getEtcName(int id) { return isEtcId(id) ? kEtcTexts[id].name : ""; }

std::string TextUtil::getEtcInfo(int id) { return isEtcId(id) ? kEtcTexts[id].info : ""; }

std::string TextUtil::getEtcLogName(int id) { return isEtcId(id) ? kEtcTexts[id].logName : ""; }
