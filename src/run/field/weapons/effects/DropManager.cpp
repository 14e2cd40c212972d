/*
 * Sets three running tallies back to zero when a run starts and writes them to the state dump.
 */
#include "run/field/weapons/effects/DropManager.h"

void DropManager::gameReady() {
    shurikenFragCnt = 0;
    knifeFragCnt = 0;
    gemCnt = 0;
}

void DropManager::writeState(eng::StateDump::Writer& writer) const {
    writer.Key("shurikenFragCnt");
    writer.Int64(getShurikenFragCnt());
    writer.Key("knifeFragCnt");
    writer.Int64(getKnifeFragCnt());
    writer.Key("gemCnt");
    writer.Int64(getGemCnt());
}
