#pragma once
#include "content/userdata/ruvex_int.h"

class UserDataBatch;

// The three currencies and the highest stage reached (PLAYERDATATABLE). Every set and sum takes the
// save-now flag: true writes the changed value to its row at once, false changes memory only.
class PlayerDataManager {
public:
    bool init();       // zeroes the fields, then loadData
    void loadData();

    void setShurikenFragCnt(long long value, bool save);
    void setKnifeFragCnt(long long value, bool save);
    void setGemCnt(long long value, bool save);
    void setMaxStage(long long value, bool save);
    void sumShurikenFragCnt(long long delta, bool save);   // a payment passes a negative delta
    void sumKnifeFragCnt(long long delta, bool save);
    void sumGemFragCnt(long long delta, bool save);

    void saveShurikenFragCntData();
    void saveKnifeFragCntData();
    void saveGemCntData();
    void saveMaxStageData();
    void saveData();   // the four saves in field order
    // The values that differ from `before`, for a save together with other tables: what the game did
    // not change (a hand-edited value mended in memory, say) stays as stored.
    void addChangedRowsTo(UserDataBatch& batch, const PlayerDataManager& before) const;

    ruvex_int shurikenFragCnt{0};
    ruvex_int knifeFragCnt{0};
    ruvex_int gemCnt{0};
    ruvex_int maxStage{0};
};
