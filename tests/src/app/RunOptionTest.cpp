/*
 * Tests that the run option is taken out of the argument list while the remaining arguments keep
 * their order for the shell. Each case feeds one command line to a fresh RunOption and compares
 * the result, the stage and what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunOption.h"

namespace {

struct Case {
    std::vector<const char*> args;
    bool ok;
    int stage;                          // 0: none
    std::vector<std::string> left;      // what the shell gets
};

class RunOptionTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunOptionTest, TakesAStageFromOneTo5001OutOfTheArguments) {
    const Case& c = GetParam();
    // take() edits the vector in place and the test parameter is const, so it works on a copy.
    std::vector<const char*> args = c.args;
    RunOption run;
    std::string error;
    ASSERT_EQ(run.take(args, error), c.ok) << error;
    // A refused command line is judged by its message alone; the stage and left values of those
    // cases are not compared.
    if (!c.ok) {
        EXPECT_NE(error.find("--run"), std::string::npos) << error;
        return;
    }
    // 0 can stand for no stage because --run 0 is itself refused.
    EXPECT_EQ(run.stage.value_or(0), c.stage);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.end()), c.left);
}

// Both spellings are covered: "--run 1" removes two arguments, "--run=5001" removes one.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RunOptionTest,
    ::testing::Values(Case{{"skirmora", "--headless"}, true, 0, {"skirmora", "--headless"}},
                      Case{{"skirmora", "--run", "1", "--headless"}, true, 1, {"skirmora", "--headless"}},
                      Case{{"skirmora", "--seed", "3", "--run=5001"}, true, 5001, {"skirmora", "--seed", "3"}},
                      Case{{"skirmora", "--run", "0"}, false, 0, {}},
                      Case{{"skirmora", "--run", "5002"}, false, 0, {}},
                      Case{{"skirmora", "--run", "-4"}, false, 0, {}},
                      Case{{"skirmora", "--run", "ten"}, false, 0, {}},
                      Case{{"skirmora", "--run", "7.5"}, false, 0, {}},
                      Case{{"skirmora", "--run", "99999999999999999999"}, false, 0, {}},
                      Case{{"skirmora", "--run="}, false, 0, {}},
                      Case{{"skirmora", "--run"}, false, 0, {}}));

}  // namespace
