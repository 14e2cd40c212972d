#pragma once
#include "content/userdata/ruvex_int.h"

class UserDataBatch;

// The arrow upgrade level (etc item 0, from 1) and the six passive item levels (ids 1-6)
// of ETCDATATABLE, with the save-now flag of PlayerDataManager.
class EtcDataManager {
public:
    bool init();       // zeroes the fields, then loadData
    void loadData();

    void setArrowUpgrade(long long value, bool save);
    void setThreeArrowPassive(long long value, bool save);
    void setTallBarPassive(long long value, bool save);
    void setBigArrowPassive(long long value, bool save);
    void setThreeTimeBarPassive(long long value, bool save);
    void setKnifePowerPassive(long long value, bool save);
    void setShurikenPowerPassive(long long value, bool save);
    void sumArrowUpgrade(long long delta, bool save);
    void sumThreeArrowPassive(long long delta, bool save);
    void sumTallBarPassive(long long delta, bool save);
    void sumBigArrowPassive(long long delta, bool save);
    void sumThreeTimeBarPassive(long long delta, bool save);
    void sumKnifePowerPassive(long long delta, bool save);
    void sumShurikenPowerPassive(long long delta, bool save);

    void saveArrow_Upgrade();
    void saveThreeArrow_Passive();
    void saveTallBar_Passive();
    void saveBigArrow_Passive();
    void saveThreeTimeBar_Passive();
    void saveKnifePower_Passive();
    void saveShurikenPower_Passive();
    void saveData();   // all seven in field order
    // The values that differ from `before`, for a save together with other tables: what the game did
    // not change (a hand-edited value mended in memory, say) stays as stored.
    void addChangedRowsTo(UserDataBatch& batch, const EtcDataManager& before) const;

    ruvex_int arrowUpgrade{0};
    ruvex_int threeArrowPassive{0};
    ruvex_int tallBarPassive{0};
    ruvex_int bigArrowPassive{0};
    ruvex_int threeTimeBarPassive{0};
    ruvex_int knifePowerPassive{0};
    ruvex_int shurikenPowerPassive{0};
};
