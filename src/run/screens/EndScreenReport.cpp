/*
 * Keeps one record of the latest end screen and writes it into the state dump. begin() resets the
 * record and registers the section; the screens then fill the public fields as they pay, and the
 * dump reads them whenever it is written.
 */
#include "run/screens/EndScreenReport.h"

#include "engine/platform/StateDump.h"

namespace {

// Writes a key and its object, so it must be called while an outer object is open.
void writePay(eng::StateDump::Writer& w, const char* key, const EndScreenReport::Pay& pay) {
    w.Key(key);
    w.StartObject();
    w.Key("shuriken");
    w.Int64(pay.shuriken);
    w.Key("knife");
    w.Int64(pay.knife);
    w.Key("gem");
    w.Int64(pay.gem);
    w.Key("saved");
    w.Bool(pay.saved);
    w.EndObject();
}

}  // namespace

EndScreenReport& EndScreenReport::shared() {
    static EndScreenReport report;
    return report;
}

void EndScreenReport::begin(const char* name, int first, int current) {
    // Carried over by hand, because the assignment below sets every field back to its default,
    // this counter included.
    const int opened = screensOpened + 1;
    *this = EndScreenReport();
    screensOpened = opened;
    screen = name;
    startStage = first;
    stage = current;
    registerSection();
}

void EndScreenReport::registerSection() {
    // The writer captures nothing and looks the record up when it runs, so a bonus taken after
    // begin() shows up too.
    eng::StateDump::registerSection("endScreen", [](eng::StateDump::Writer& w) {
        const EndScreenReport& r = shared();
        // False is returned before anything is written, which leaves the section out.
        if (r.screensOpened == 0) return false;
        w.StartObject();
        w.Key("screen");
        w.String(r.screen.c_str());
        w.Key("screensOpened");
        w.Int(r.screensOpened);
        w.Key("startStage");
        w.Int(r.startStage);
        w.Key("stage");
        w.Int(r.stage);
        w.Key("newRecordCnt");
        w.Int(r.newRecordCnt);
        writePay(w, "reward", r.reward);
        w.Key("bestBefore");
        w.Int64(r.bestBefore);
        w.Key("bestAfter");
        w.Int64(r.bestAfter);
        w.Key("bestSaved");
        w.Bool(r.bestSaved);
        w.Key("selectStageNum");
        w.Int(r.selectStageNum);
        w.Key("submitted");
        w.Bool(r.submitted);
        w.Key("firstClear");
        w.Bool(r.firstClear);
        w.Key("shurikenMultiple");
        w.Int(r.shurikenMultiple);
        w.Key("knifeMultiple");
        w.Int(r.knifeMultiple);
        w.Key("bonusKind");
        w.Int(r.bonusKind);
        writePay(w, "bonus", r.bonus);
        w.EndObject();
        return true;
    });
}
