#pragma once
#include "run/field/scene/BaseManager.h"
#include "content/userdata/ruvex_int.h"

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
    long long getShurikenFragCnt() const { return shurikenFragCnt.getData(); }
    long long getKnifeFragCnt() const { return knifeFragCnt.getData(); }
    long long getGemCnt() const { return gemCnt.getData(); }

private:
    ruvex_int shurikenFragCnt{0};
    ruvex_int knifeFragCnt{0};
    ruvex_int gemCnt{0};
};
