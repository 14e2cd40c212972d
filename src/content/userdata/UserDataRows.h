#pragma once
#include <span>

#include "content/tables/WeaponStaticUtils.h"

// The rows of the player database, described once: the database layer creates and seeds its tables
// from here, and the data managers find the rows of their fields here.
struct UserDataRow {
    int id;
    const char* name;
    long long seed;   // what a new row holds; a loaded value below it is out of range
};

// A table of named values: ID, NAME and DATA columns, one row per described value.
struct UserDataTable {
    const char* name;
    std::span<const UserDataRow* const> rows;
};

namespace UserDataRows {

inline constexpr UserDataRow kVersion{1, "SYSTEMVERSION", 1};
inline constexpr UserDataRow kRunCnt{2, "SYSTEMRUNCNT", 0};
inline constexpr UserDataRow kDayCnt{3, "SYSTEMDAYCNT", 0};
inline constexpr const UserDataRow* kSystemRows[] = {&kVersion, &kRunCnt, &kDayCnt};
inline constexpr UserDataTable kSystemTable{"GAMESYSTEMTABLE", kSystemRows};

inline constexpr UserDataRow kShurikenFragCnt{1, "PLAYERSHURIKENFRAGCNT", 0};
inline constexpr UserDataRow kKnifeFragCnt{2, "KNIFEFRAGCNT", 0};
inline constexpr UserDataRow kGemCnt{3, "GEMCNT", 0};
inline constexpr UserDataRow kMaxStage{4, "PLAYERMAXSTAGE", 0};
inline constexpr const UserDataRow* kPlayerRows[] = {&kShurikenFragCnt, &kKnifeFragCnt, &kGemCnt, &kMaxStage};
inline constexpr UserDataTable kPlayerTable{"PLAYERDATATABLE", kPlayerRows};

inline constexpr UserDataRow kArrowUpgrade{1, "ETCARROWUPGRADE", 1};   // the arrow level starts at 1
inline constexpr UserDataRow kThreeArrowPassive{2, "ETCTHREEARROWPASSIVE", 0};
inline constexpr UserDataRow kTallBarPassive{3, "ETCTALLBARPASSIVE", 0};
inline constexpr UserDataRow kBigArrowPassive{4, "ETCBIGARROWPASSIVE", 0};
inline constexpr UserDataRow kThreeTimeBarPassive{5, "ETCTHREETIMEBARPASSIVE", 0};
inline constexpr UserDataRow kKnifePowerPassive{6, "ETCKNIFEPOWERPASSIVE", 0};
inline constexpr UserDataRow kShurikenPowerPassive{7, "ETCSHURIKENPOWERPASSIVE", 0};
inline constexpr const UserDataRow* kEtcRows[] = {&kArrowUpgrade,        &kThreeArrowPassive, &kTallBarPassive,
                                                  &kBigArrowPassive,     &kThreeTimeBarPassive, &kKnifePowerPassive,
                                                  &kShurikenPowerPassive};
inline constexpr UserDataTable kEtcTable{"ETCDATATABLE", kEtcRows};

// One row per weapon type the player can own, ID and type alike, seeded locked at level 0.
inline constexpr const char* kWeaponTable = "WEAPONDATATABLE";
inline constexpr int kWeaponRowCnt = WeaponStaticUtils::kOwnedWeaponTypeCnt;

}  // namespace UserDataRows
