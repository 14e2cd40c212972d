/*
 * Turns the text given to --run into a stage number. The option from declare() carries a handler
 * that parses the value and, only when it is valid, stores it in the shared instance, where the
 * launch reads it to choose between run and menu.
 */
#include "app/LaunchOptions.h"

#include "content/tables/StageRules.h"

namespace {

std::string stageRange() {
    return std::to_string(StageRules::kFirstStage) + " to " + std::to_string(StageRules::kFinalStage);
}

}  // namespace

LaunchOptions& LaunchOptions::shared() {
    static LaunchOptions options;
    return options;
}

std::string LaunchOptions::parseStage(const std::string& text, int& stage) {
    const std::string problem = "\"" + text + "\" is not a stage from " + stageRange();
    // Digits only (no sign, space or exponent); nine at most, so the value cannot overflow.
    if (text.empty() || text.size() > 9) return problem;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return problem;
        // Each digit moves the earlier ones up a place: "205" goes 2, 20, 205. Leading zeros pass,
        // so "007" gives 7.
        value = value * 10 + (c - '0');
    }
    if (value < StageRules::kFirstStage || value > StageRules::kFinalStage) return problem;
    // Written only after every check, so a refused text leaves the caller's value untouched.
    stage = value;
    return "";
}

std::vector<eng::AppOption> LaunchOptions::declare() {
    return {
        {"--run", "N", "start a run at stage N (" + stageRange() + "), skipping the menu",
         [](const std::string& value) {
             int stage = 0;
             std::string problem = parseStage(value, stage);
             if (problem.empty()) shared().runStage = stage;
             return problem;
         }},
    };
}
