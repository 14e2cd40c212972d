// skirmora-lab: simulated players through the real game, for tuning the balance.
//
//   skirmora-lab [--players P] [--runs R] [--seed N] [--policy NAME[,NAME...]|all] [--balance FILE.json]...
//                [--workers N] [--shard K/N] [--csv FILE] [--report FILE.html] [--replays DIR] [--dumps DIR]
//                [--no-bonus] [--still-bar] [--start-best STAGE] [--with-guidance] [--quiet]
//       plays P players × R runs under every policy and balance file given (up to two files, played
//       side by side on the same seeds) and writes the CSV and the HTML report
//   skirmora-lab report --out FILE.html CSV...
//       one report from the CSVs of several shards (or sweeps)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Report.h"
#include "content/tables/BalanceTable.h"
#include "RunRecord.h"
#include "Sweep.h"

namespace {

const char* kUsage =
    "usage: skirmora-lab [--players P] [--runs R] [--seed N] [--policy cheapest|best-value|saver[,...]|all]\n"
    "                    [--balance FILE.json]... [--workers N] [--shard K/N] [--csv FILE] [--report FILE.html]\n"
    "                    [--replays DIR] [--dumps DIR] [--no-bonus] [--still-bar] [--start-best STAGE]\n"
    "                    [--with-guidance] [--quiet]\n"
    "       skirmora-lab report --out FILE.html CSV...\n"
    "       skirmora-lab --keys      (what a balance file may set, with the values as written)\n";

// The text passes only when strtol consumes all of it and the number lies in lo..hi, both ends
// included: "12x" stops at the x and fails. Empty text needs its own test, since strtol would
// return 0 with end on the terminator. A number too large for long comes back clamped to the limit
// of long, which fails the range test unless hi reaches that far. value is overwritten even when
// the result is false, so test the result first.
bool wholeNumber(const std::string& text, long lo, long hi, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && value >= lo && value <= hi;
}

bool writeCsv(const std::string& path, const std::vector<RunRecord>& records, std::string& error) {
    std::ofstream out(path);
    out << RunRecord::header() << "\n";
    for (const RunRecord& r : records) out << r.toCsv() << "\n";
    // Closing flushes the buffered rows, so a write that fails only at that point, as on a full
    // disk, still marks the stream before it is tested below.
    out.close();
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

// Rows are appended to records, so one call per path gathers several shards into one list, in the
// order the paths were given. On failure the rows before the bad one stay in the list; reportMode
// ends there and drops them all.
bool readCsv(const std::string& path, std::vector<RunRecord>& records, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    // The first line must equal the header writeCsv puts out, so a file with other columns is
    // turned down before a row is parsed. An empty file fails here too.
    if (!std::getline(in, line) || line != RunRecord::header()) {
        error = path + ":1: not a lab CSV (the header differs)";
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        RunRecord r;
        if (!RunRecord::fromCsv(line, r, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
        records.push_back(r);
    }
    return true;
}

// Status 1 means the work failed; a command line that cannot be understood gives 2 with the usage
// text, so a script can tell them apart.
int fail(const std::string& error) {
    std::fprintf(stderr, "skirmora-lab: %s\n", error.c_str());
    return 1;
}

// The arguments are collected before a file is opened, so --out may stand anywhere among the CSV
// names, and the last one counts. The report is written only once every input has been read.
int reportMode(int argc, char** argv) {
    std::string out;
    std::vector<std::string> inputs;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // A trailing --out without a file name falls to the next test and ends in the usage text,
        // like an unknown option.
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg.rfind("--", 0) == 0) {
            std::fputs(kUsage, stderr);
            return 2;
        } else inputs.push_back(arg);
    }
    if (out.empty() || inputs.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<RunRecord> records;
    std::string error;
    for (const std::string& path : inputs)
        if (!readCsv(path, records, error)) return fail(error);
    if (!Report::write(out, records, error)) return fail(error);
    std::fprintf(stderr, "lab: %zu runs from %zu files, report in %s\n", records.size(), inputs.size(), out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "report") return reportMode(argc, argv);
    Sweep::Options o;
    std::string csv = "lab.csv", report, error;
    bool balanceGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option. At the end of the line it returns false and leaves v as it
        // was.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        long n = 0;
        bool ok = true;
        // In these numeric options the comma expression makes the assignment count as true
        // whatever the number; without it "--seed 0" would yield 0 and be refused as a bad
        // argument.
        if (arg == "--players") ok = value(v) && wholeNumber(v, 1, 1000000, n) && ((o.players = n), true);
        else if (arg == "--runs") ok = value(v) && wholeNumber(v, 1, 1000000, n) && ((o.runs = n), true);
        else if (arg == "--seed") ok = value(v) && wholeNumber(v, 0, 4294967295L, n) && ((o.seed = n), true);
        else if (arg == "--start-best") ok = value(v) && wholeNumber(v, 0, 5010, n) && ((o.startBest = n), true);
        else if (arg == "--workers") ok = value(v) && wholeNumber(v, 1, 1024, n) && ((o.workers = n), true);
        else if (arg == "--csv") ok = value(csv);
        else if (arg == "--report") ok = value(report);
        else if (arg == "--replays") ok = value(o.replayDir);
        else if (arg == "--dumps") ok = value(o.dumpDir);
        else if (arg == "--no-bonus") o.takeBonus = false;
        else if (arg == "--still-bar") o.stillBar = true;
        else if (arg == "--with-guidance") o.withGuidance = true;
        else if (arg == "--keys") {
            // What a balance file may set, with the values as written.
            for (const std::string& key : BalanceTable::keys()) {
                double value = 0;
                BalanceTable::shared().get(key, value);
                std::printf("%s %.9g\n", key.c_str(), value);
            }
            return 0;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        else if (arg == "--quiet") o.progress = false;
        else if (arg == "--balance") {
            ok = value(v);
            // The first --balance replaces the default entry, and the flag keeps a second one from
            // clearing the first. A third file brings the size to 3 and fails the check below.
            if (!balanceGiven) o.balances.clear();
            balanceGiven = true;
            o.balances.push_back(v);
            ok = ok && o.balances.size() <= 2;
        } else if (arg == "--policy") {
            ok = value(v);
            // Each --policy starts the list afresh, so the last one counts, whereas --balance adds
            // up.
            o.policies.clear();
            if (v == "all") v = "cheapest,best-value,saver";
            std::stringstream names(v);
            std::string name;
            // The loop stops at the first unknown name: "cheapest,foo,saver" reports foo, leaves
            // saver unread and then ends in the general bad-argument message.
            while (ok && std::getline(names, name, ',')) {
                Shopper::Policy p;
                ok = Shopper::parsePolicy(name, p);
                if (ok) o.policies.push_back(p);
                else std::fprintf(stderr, "skirmora-lab: unknown policy \"%s\"\n", name.c_str());
            }
        } else if (arg == "--shard") {
            ok = value(v);
            long k = 0, total = 0;
            const size_t slash = v.find('/');
            // N is parsed first because it is the upper bound for K: "3/4" gives total 4 and then
            // k 3, while "5/4" and "0/4" fail. Without a slash the chain stops before either
            // substr.
            ok = ok && slash != std::string::npos && wholeNumber(v.substr(slash + 1), 1, 100000, total) &&
                 wholeNumber(v.substr(0, slash), 1, total, k);
            o.shard = static_cast<int>(k);
            o.shards = static_cast<int>(total);
        } else ok = false;
        if (!ok) {
            std::fprintf(stderr, "skirmora-lab: bad argument %s%s%s\n", arg.c_str(), v.empty() ? "" : " ", v.c_str());
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::vector<RunRecord> records;
    if (!Sweep::run(o, records, error)) return fail(error);
    // The CSV goes first: if the report then cannot be written, the runs are already on disk and
    // the report mode can build it from them without playing again.
    if (!writeCsv(csv, records, error)) return fail(error);
    if (!report.empty() && !Report::write(report, records, error)) return fail(error);
    if (o.progress)
        std::fprintf(stderr, "lab: %zu runs in %s%s%s\n", records.size(), csv.c_str(), report.empty() ? "" : ", report in ",
                     report.c_str());
    return 0;
}
