/*
 * Checks how the command line parser treats options that a program declares for itself beside the
 * built-in ones. The fixture declares one option with a value and one flag, and the tests look at
 * the parsed result, the error texts and the usage text made from the same declarations.
 */
#include "engine/app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using testing::HasSubstr;

namespace {

// A program with one option that takes a value and one flag, as a game declares them.
class ProgramOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        info.name = "somegame";
        // An empty second field marks a flag that takes no value. The value parser returns an
        // empty string to accept and a message to refuse; it captures the fixture, so info must
        // not be used after it.
        info.options = {
            {"--level", "N", "start at level N",
             [this](const std::string& value) {
                 if (value != "3" && value != "4") return std::string("\"" + value + "\" is not a level");
                 level = value;
                 return std::string();
             }},
            {"--fast", "", "skip the intro", nullptr},
        };
    }
    bool parse(std::vector<const char*> args) {
        // Fills the program name's place at the front of argv. args is a copy, so the caller's
        // list keeps its length.
        args.insert(args.begin(), "somegame");
        return parseCommandLine(static_cast<int>(args.size()), args.data(), options, error, info.options);
    }

    AppInfo info;
    AppOptions options;
    std::string error;
    std::string level;
};

TEST_F(ProgramOptionsTest, ValuesReachTheirParserAndCanBeReadBack) {
    ASSERT_TRUE(parse({"--headless", "--script", "s.txt", "--level", "4", "--fast"})) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(level, "4");
    EXPECT_EQ(options.programOptions.at("--level"), "4");
    EXPECT_EQ(options.programOptions.at("--fast"), "");
    // The built-in --headless and --script are not counted among the program's own options.
    EXPECT_EQ(options.programOptions.size(), 2u);
}

TEST_F(ProgramOptionsTest, ABadOrMissingValueIsNamed) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    } cases[] = {
        {{"--level", "9"}, "--level: \"9\" is not a level"},
        {{"--level"}, "--level needs a value"},
        {{"--level", ""}, "--level needs a non-empty value"},
        {{"--slow"}, "unknown argument \"--slow\""},
    };
    for (const Case& c : cases) {
        // Starts each case from fresh options, so nothing parsed earlier can carry over.
        options = AppOptions();
        EXPECT_FALSE(parse(c.args)) << c.message;
        EXPECT_EQ(error, c.message);
    }
    // "9" was refused before the assignment in the value parser.
    EXPECT_EQ(level, "");
}

TEST_F(ProgramOptionsTest, TheUsageNamesTheProgramAndItsOwnOptions) {
    const std::string usage = commandLineUsage(info);
    // rfind with position 0 can match at the very start alone, so this is a prefix test.
    EXPECT_EQ(usage.rfind("usage: somegame [--headless]", 0), 0u) << usage;
    EXPECT_THAT(usage, HasSubstr("[--record FILE] [--replay FILE] [--level N] [--fast]\n"));
    // Help texts line up: "--level N" and "--fast" are both padded to 18 characters.
    EXPECT_THAT(usage, HasSubstr("\n  --level N         start at level N\n"));
    EXPECT_THAT(usage, HasSubstr("\n  --fast            skip the intro\n"));
}

}  // namespace
