#pragma once
#include <string>

#include "content/userdata/SaturatingSum.h"
#include "content/userdata/ruvex_int.h"

// One weapon kind the player can own: a row of WEAPONDATATABLE plus the "new" marker, which lives in
// the settings store under "weaponisshownew" + type. Setters change memory only; the weapon list is
// written as a whole by WeaponDataManager::saveData.
class WeaponData {
public:
    bool init();   // all values 0, no marker

    void setType(long long value) { type = value; }
    void setUnLock(long long value) { unlock = value; }
    void setLevel(long long value) { level = value; }
    void setFragCnt(long long value) { fragCnt = value; }
    void sumLevel(long long delta) { level = saturatingSum(level.getData(), delta); }
    void sumFragCnt(long long delta) { fragCnt = saturatingSum(fragCnt.getData(), delta); }

    int getCateType() const;           // 0 shuriken below 11, 1 knife for 11-21, 0 above
    void initIsShowNew();              // reads the marker from its key
    void setIsShowNew(bool flag);      // sets the marker and writes its key at once
    void unLock();                     // locked: unlock becomes 1 and the marker is set; else nothing
    std::string showNewKey() const;    // "weaponisshownew" followed by the type in decimal

    ruvex_int type{0};
    ruvex_int unlock{0};     // 0 locked, 1 unlocked
    ruvex_int level{0};      // upgrades bought; 0 = not bought yet
    ruvex_int fragCnt{0};    // stored and loaded; nothing in the game changes it
    bool isShowNew = false;
};
