#include "engine/render/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "support/PictureFiles.h"

using namespace eng;

namespace {

using testing::HasSubstr;

TextStyle styleOf(const std::string& fontPath) {
    TextStyle style;
    style.fontPath = fontPath;
    style.fontSize = 24;
    return style;
}

// A fuzzed font claims lines of 5896 pixels at size 24: each label set in it took seconds and
// hundreds of megabytes. Such a face is refused like any corrupt font; a real one still lays out.
TEST(TextTest, AFontWhoseLinesAreOutOfAllProportionIsRefusedAsCorrupt) {
    const std::string damaged = std::string(SKIRMORA_SOURCE_DIR) + "/tests/fuzz/corpus/Font/huge-lines.ttf";
    ASSERT_TRUE(FileUtils::shared().isFileExist(damaged));
    TextLayout layout;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(layoutText("WAVE 12", styleOf(damaged), layout));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("corrupt font \"" + damaged + "\" (" + damaged + "): its lines are 5896 pixels high at size 24"));
    EXPECT_EQ(layout.size.width, 0);

    ASSERT_TRUE(layoutText("WAVE 12", styleOf(kNotoSans), layout));
    EXPECT_GT(layout.size.width, 24);
    EXPECT_LT(layout.size.height, 24 * 3);
}

}  // namespace
