/*
 * Builds the names and descriptions shown for weapons and etc items. Weapon names join a prefix
 * from the shared weapon rows to a fixed noun, while etc texts come from a table kept here.
 */
#include "content/tables/TextUtil.h"

#include "content/tables/WeaponRows.h"
#include "content/tables/WeaponStaticUtils.h"

namespace {

struct EtcText {
    const char* name;
    const char* info;
    const char* logName;
};

// The position in this table is the etc item id. A missing entry would still compile and leave
// null pointers, from which no string can be built.
constexpr EtcText kEtcTexts[WeaponStaticUtils::kEtcItemCnt] = {
    {"ARROW SHOT", "QWER", "arrowshot"},
    {"TRIPLE ARROW", "3 ARROW HOLES", "triplearrow"},
    {"PLUS BAR", "LONGER BAR", "plusbar"},
    {"BIG ARROW", "BIG POWERFUL ARROW", "bigarrow"},
    {"SEVEN SECOND BAR", "7 SECONDS SHIELD", "sevensecondbar"},
    {"KNIFE POWER", "KNIFE POWER UP +30%", "knifepower"},
    {"SHURIKEN POWER", "SHURIKEN POWER UP +30%", "shurikenpower"},
};

constexpr bool isEtcId(int id) { return id >= 0 && id < WeaponStaticUtils::kEtcItemCnt; }

}  // namespace

// The range is checked first because row() answers an unknown type with row 0, so type 99 would
// otherwise read "NORMAL SHURIKEN".
std::string TextUtil::getShurikenName(int type) {
    const bool named = type >= 0 && type <= WeaponStaticUtils::kLastShurikenType;
    return std::string(named ? WeaponRows::row(type).namePrefix : "") + "SHURIKEN";
}

std::string TextUtil::getKnifeName(int type) {
    // A knife of an unknown type, or of one without a name of its own (23), is plainly "KNIFE".
    const bool named = type > WeaponStaticUtils::kLastShurikenType && WeaponRows::isType(type);
    return std::string(named ? WeaponRows::row(type).namePrefix : "") + "KNIFE";
}

std::string TextUtil::getEtcName(int id) { return isEtcId(id) ? kEtcTexts[id].name : ""; }

std::string TextUtil::getEtcInfo(int id) { return isEtcId(id) ? kEtcTexts[id].info : ""; }

std::string TextUtil::getEtcLogName(int id) { return isEtcId(id) ? kEtcTexts[id].logName : ""; }
