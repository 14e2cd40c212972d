#pragma once
#include "content/tables/WeaponRows.h"

// The numbering of what a player can own: weapon types 0-23 (0-10 shurikens, 11-23 knives; 22 and 23
// are defined but never owned), category types and etc item ids 0-6 (0 is the arrow upgrade).
class WeaponStaticUtils {
public:
    static constexpr int kWeaponTypeCnt = WeaponRows::kRowCnt;   // every defined weapon type
    static constexpr int kOwnedWeaponTypeCnt = 22;   // types with a player record, 0-21
    static constexpr int kLastShurikenType = 10;
    static constexpr int kLastOwnedKnifeType = 21;
    static constexpr int kEtcItemCnt = 7;

    enum CategoryType { kCategoryShuriken = 0, kCategoryKnife = 1, kCategoryEtc = 2 };

    // True for every type up to 10 in a signed comparison, so negative values count as shurikens.
    static constexpr bool isShurikenType(int type) { return type <= kLastShurikenType; }
};
