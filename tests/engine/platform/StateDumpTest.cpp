#include <gtest/gtest.h>

#include <string>

#include "engine/platform/StateDump.h"

using eng::StateDump;

namespace {

StateDump::SectionWriter number(int value) {
    return [value](StateDump::Writer& w) {
        w.Int(value);
        return true;
    };
}

// The registry is process-wide, so the whole life of a few sections is one test.
TEST(StateDumpTest, SectionsKeepTheirFirstPlaceAndADecliningWriterLeavesNoKey) {
    bool runOnScreen = false;
    StateDump::registerSection("first", number(1));
    StateDump::registerSection("run", [&runOnScreen](StateDump::Writer& w) {
        if (!runOnScreen) return false;
        w.StartObject();
        w.Key("stageNum");
        w.Int(7);
        w.EndObject();
        return true;
    });
    StateDump::registerSection("list", [](StateDump::Writer& w) {
        w.StartArray();
        w.Bool(true);
        w.EndArray();
        return true;
    });
    EXPECT_EQ(StateDump::json(), R"({"first":1,"list":[true]})");

    runOnScreen = true;
    EXPECT_EQ(StateDump::json(), R"({"first":1,"run":{"stageNum":7},"list":[true]})");

    StateDump::registerSection("first", number(2));   // replaced where it stood
    EXPECT_EQ(StateDump::json(), R"({"first":2,"run":{"stageNum":7},"list":[true]})");

    // A writer that stops half way is left out rather than breaking the whole object.
    StateDump::registerSection("list", [](StateDump::Writer& w) {
        w.StartArray();
        return true;
    });
    EXPECT_EQ(StateDump::json(), R"({"first":2,"run":{"stageNum":7}})");
}

}  // namespace
