/*
 * Pins the shared menu style: its colours by exact value, and its font and click sound both by
 * name and as files that exist.
 */
#include "common/style/UiStyle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The palette of the menus, as the game's rules give it; every other test names these colours.
TEST(UiStyleTest, ThePaletteIsTheMenus) {
    struct Entry {
        eng::Color3B color, expected;
    } entries[] = {
        {UiStyle::shurikenGreen, {67, 156, 141}}, {UiStyle::knifeYellow, {255, 205, 34}},
        {UiStyle::gemRed, {232, 72, 72}},         {UiStyle::darkText, {56, 56, 56}},
        {UiStyle::lightPanel, {247, 248, 250}},   {UiStyle::sandPanel, {230, 226, 214}},
    };
    for (const Entry& e : entries) EXPECT_EQ(e.color, e.expected);
}

TEST(UiStyleTest, TheFontAndTheClickAreGeneratedAssets) {
    const std::filesystem::path assets = std::filesystem::path(SKIRMORA_BUILD_DIR) / "assets";
    EXPECT_EQ(std::string(UiStyle::font), "fonts/BebasNeue-Regular.ttf");
    EXPECT_EQ(std::string(UiStyle::clickSound), "sound/click.wav");
    // The names are relative to the asset directory, so a renamed constant passes only if the
    // build puts a file of that name there. The assets must be built before this test runs.
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / UiStyle::font));
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / UiStyle::clickSound));
}

}  // namespace
