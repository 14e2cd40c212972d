#pragma once
#include <string>
#include <vector>

#include "RunRecord.h"

// The lab's report: one self-contained HTML file (inline SVG, no scripts) with, for every policy and
// balance file, the best stage against the run number (median and the 10-90 % band over the players),
// the income of a run against the prices the player faces, the runs to each unlock and to stages 100,
// 1000 and 5001.
class Report {
public:
    static bool write(const std::string& path, const std::vector<RunRecord>& records, std::string& error);
};
