/*
 * Turns the text after `--run` into a stage number held in one process-wide object. The handler
 * that `declare` gives the shell parses into a local first and stores only on success, so a
 * rejected value leaves `runStage` as it was.
 */
#include "app/LaunchOptions.h"

LaunchOptions& LaunchOptions::shared() {
    static LaunchOptions options;
    return options;
}

std::string LaunchOptions::parseStage(const std::string& text, int& stage) {
    const std::string problem = "\"" + text + "\" is not a stage from " + std::to_string(kFirstStage) + " to " +
                                std::to_string(kLastStage);
    // Digits only (no sign, space or exponent); nine at most, so the value cannot overflow.
    if (text.empty() || text.size() > 9) return problem;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return problem;
        value = value * 10 + (c - '0');
    }
    if (value < kFirstStage || value > kLastStage) return problem;
    // Written only after every check has passed, so a failed parse leaves the caller's variable
    // untouched.
    stage = value;
    return "";
}

std::vector<eng::AppOption> LaunchOptions::declare() {
    return {
        {"--run", "N", "start a run at stage N (1 to 5001), skipping the menu",
         [](const std::string& value) {
             int stage = 0;
             std::string problem = parseStage(value, stage);
             if (problem.empty()) shared().runStage = stage;
             return problem;
         }},
    };
}
