#pragma once
#include "game/scene/BaseManager.h"

// The run's three drop tallies. Nothing drops during play; the end screens pay by stages cleared.
class DropManager : public BaseManager {
public:
    void initManager() override {}
    void endManager() override {}
    void gameReady() override;
    void writeState(eng::StateDump::Writer& writer) const override;

    void sumShurikenFragCnt(long long n) { shurikenFragCnt += n; }
    void sumKnifeFragCnt(long long n) { knifeFragCnt += n; }
    void sumGemCnt(long long n) { gemCnt += n; }
    long long getShurikenFragCnt() const { return shurikenFragCnt; }
    long long getKnifeFragCnt() const { return knifeFragCnt; }
    long long getGemCnt() const { return gemCnt; }

private:
    long long shurikenFragCnt = 0;
    long long knifeFragCnt = 0;
    long long gemCnt = 0;
};
