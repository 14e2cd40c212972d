/*
 * Checks the texts that TextUtil gives for weapons and extra items, including ids outside each
 * range. Weapon names fall back to the bare family word, item texts to an empty string.
 */
#include <gtest/gtest.h>

#include "content/tables/TextUtil.h"

namespace {

// Each function accepts its own family only, 0 to 10 for shurikens and 11 to 22 for knives. Type 5
// is a valid shuriken, yet getKnifeName(5) answers with no prefix.
TEST(TextUtil, WeaponNamesJoinPrefixAndFamilyOnlyWithinTheFamily) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {TextUtil::getShurikenName(0), "NORMAL SHURIKEN"},
        {TextUtil::getShurikenName(1), "FIRE SHURIKEN"},
        {TextUtil::getShurikenName(10), "AI SHURIKEN"},
        {TextUtil::getShurikenName(11), "SHURIKEN"},
        {TextUtil::getShurikenName(-1), "SHURIKEN"},
        {TextUtil::getKnifeName(11), "NORMAL KNIFE"},
        {TextUtil::getKnifeName(19), "POWER BUFF KNIFE"},
        {TextUtil::getKnifeName(22), "NEEDLE KNIFE"},
        {TextUtil::getKnifeName(23), "KNIFE"},
        {TextUtil::getKnifeName(5), "KNIFE"},
        {TextUtil::getKnifeName(24), "KNIFE"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The three texts are checked at both the first and the last id, where a list shifted by one entry
// would show.
TEST(TextUtil, EtcTextsCoverIdsZeroToSixAndNothingElse) {
    EXPECT_EQ(TextUtil::getEtcName(0), "ARROW SHOT");
    EXPECT_EQ(TextUtil::getEtcInfo(0), "QWER");
    EXPECT_EQ(TextUtil::getEtcLogName(0), "arrowshot");
    EXPECT_EQ(TextUtil::getEtcName(4), "SEVEN SECOND BAR");
    EXPECT_EQ(TextUtil::getEtcInfo(4), "7 SECONDS SHIELD");
    EXPECT_EQ(TextUtil::getEtcName(6), "SHURIKEN POWER");
    EXPECT_EQ(TextUtil::getEtcInfo(6), "SHURIKEN POWER UP +30%");
    EXPECT_EQ(TextUtil::getEtcLogName(6), "shurikenpower");
    for (int id : {-1, 7}) {
        EXPECT_EQ(TextUtil::getEtcName(id), "") << id;
        EXPECT_EQ(TextUtil::getEtcInfo(id), "") << id;
        EXPECT_EQ(TextUtil::getEtcLogName(id), "") << id;
    }
}

}  // namespace
