#pragma once
#include <memory>
#include <vector>

#include "content/userdata/WeaponData.h"

// The player's weapon records, one per weapon type 0-21 in table order, owned here. Records change
// in memory; saveData writes the rows that changed.
class WeaponDataManager {
public:
    static constexpr long long kMaxCountedLevel = 1000000;   // a stored level above it counts as this in the totals

    virtual ~WeaponDataManager() = default;

    bool init();       // loadData, then setFirstData
    void loadData();   // the stored rows, out-of-range values logged and mended in memory; markers read
    void saveData();
    WeaponData* getWeaponData(int type);   // null for a type without a record (22, 23, ...)
    // Fragments spent so far on the upgrades of every shuriken / every knife.
    long long getTotalUpgradeShurikenFragCnt();
    long long getTotalUpgradeKnifeFragCnt();
    void setFirstData();   // the normal shuriken is owned from the first launch, at level 0

    virtual std::vector<WeaponData*> getDataVec();   // the records stay owned by the manager
    virtual void setDataVec(std::vector<std::unique_ptr<WeaponData>> list);

private:
    long long totalUpgradeFragCnt(bool shurikens);
    static long long countedLevel(const WeaponData& record);

    std::vector<std::unique_ptr<WeaponData>> dataVec;
    // Row n as stored and as mended at load: a mended value is written only once the game changes
    // the record, so loading alone never rewrites the file.
    struct Loaded {
        WeaponData stored;
        WeaponData mended;
    };
    std::vector<Loaded> loaded;
};
