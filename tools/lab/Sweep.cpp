/*
 * Plays many simulated players in parallel and gathers their runs in a fixed order. Each
 * combination of policy, balance file and player is a job; forked workers share the jobs out by
 * index, and a worker forks once more for every run. Results come back through files: a run leaves
 * a one-line row for its worker, and a worker leaves a CSV or an error file per job for the
 * parent. A pipe carries only progress ticks, and its closing tells the parent that the workers
 * have ended. The temporary directory is removed only after full success.
 */
#include "Sweep.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "BalanceFile.h"
#include "Turn.h"

namespace {

struct Job {
    Shopper::Policy policy;
    std::string balance;
    int player;
};

// Seconds on a clock that never steps back; only differences between two readings mean anything.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/skirmora-lab-XXXXXX";
    // mkdtemp writes the chosen name over the X's in pattern itself, so pattern is the path
    // afterwards. An empty string reports failure.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Makes a name usable as a single file name: "as written" becomes "as_written", and a slash cannot
// open a subdirectory. The cast matters because isalnum is undefined for negative char values.
std::string safeName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
    return text;
}

// One run in a child process, so that the game starts afresh; its output goes to the player's log.
bool playTurn(const Turn::Plan& plan, const std::string& balancePath, RunRecord& record, std::string& error) {
    const std::string rowPath = plan.dataDir + "/row.csv";
    // The directory is shared by all runs of the player. Without this, a child that died before
    // writing would leave the previous run's row to be read as its own.
    std::filesystem::remove(rowPath);
    // The child inherits unwritten stdio buffers and flushes them before it ends, so anything
    // pending here would come out twice.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (pid == 0) {
        int log = open((plan.dataDir + "/log.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
            close(log);
        }
        std::string why;
        RunRecord r;
        // The balance is applied in the child, so what it changes in memory ends with this run and
        // cannot reach the worker or its next job.
        bool ok = BalanceFile::apply(balancePath, why) && Turn::play(plan, r, why);
        std::ofstream(rowPath) << (ok ? r.toCsv() : "error " + why) << "\n";
        std::fflush(nullptr);
        // _exit skips destructors: the worker's open CSV stream was copied by the fork, and
        // closing it here would write its buffered rows a second time.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(rowPath);
    std::string line;
    std::getline(in, line);
    // The row is parsed only after a clean exit. Otherwise the reason is the child's own "error "
    // line, then a parse error, and last the raw wait status, for instance when a signal killed
    // the child before it wrote anything.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && RunRecord::fromCsv(line, record, error)) return true;
    if (line.rfind("error ", 0) == 0) error = line.substr(6);
    else if (error.empty()) error = "the run's process ended with status " + std::to_string(status);
    error = "player " + std::to_string(plan.player) + " run " + std::to_string(plan.run) + ": " + error +
            " (data and log kept in " + plan.dataDir + ")";
    return false;
}

// A whole player: R runs in its own directory; the CSV lines go to `out`. Tells `progress` one byte a run.
bool playPlayer(const Sweep::Options& o, const Job& job, const std::string& dir, std::ofstream& out, int progress,
                std::string& error) {
    std::filesystem::create_directories(dir);
    if (!o.withGuidance && !Turn::skipGuidance(dir, error)) return false;
    // Runs go strictly in order on the same directory, and the first failure ends the player with
    // that directory left in place for inspection.
    for (int run = 1; run <= o.runs; ++run) {
        Turn::Plan plan;
        plan.dataDir = dir;
        plan.player = job.player;
        plan.run = run;
        plan.seed = Sweep::runSeed(o.seed, job.player, run);
        plan.policy = job.policy;
        plan.balanceName = Sweep::balanceName(job.balance);
        plan.takeBonus = o.takeBonus;
        plan.startBest = o.startBest;
        plan.stillBar = o.stillBar;
        plan.guided = o.withGuidance && run == 1;
        // For example "best-value-as_written-p0-r1"; policy, balance, player and run are all in it
        // because every job writes to the same replay and dump directories.
        const std::string name = safeName(std::string(Shopper::policyName(job.policy)) + "-" + plan.balanceName + "-p" +
                                          std::to_string(job.player) + "-r" + std::to_string(run));
        // A replay comes with the dump it must play back to.
        if (!o.replayDir.empty()) {
            plan.replayPath = o.replayDir + "/" + name + ".txt";
            plan.dumpPath = plan.replayPath + ".dump.json";
        }
        // With both directories given, this path replaces the one beside the replay.
        if (!o.dumpDir.empty()) plan.dumpPath = o.dumpDir + "/" + name + ".dump.json";
        RunRecord record;
        if (!playTurn(plan, job.balance, record, error)) return false;
        out << record.toCsv() << "\n";
        char tick = 'r';
        if (write(progress, &tick, 1) != 1) {}
    }
    std::filesystem::remove_all(dir);
    return true;
}

// Redraws one line in place through the leading carriage return. 45 of 90 runs fill 15 of the 30
// cells, and a sweep with no runs shows a full bar. runsDone must not exceed runs, or the count of
// dots would go negative.
void showProgress(int playersDone, int players, long runsDone, long runs, double started, bool final) {
    const double elapsed = now() - started;
    const double rate = elapsed > 0 ? runsDone / elapsed : 0;
    const double left = rate > 0 ? (runs - runsDone) / rate : 0;
    const int width = 30;
    const int filled = runs > 0 ? static_cast<int>(width * runsDone / runs) : width;
    std::string bar(filled, '#');
    bar += std::string(width - filled, '.');
    std::fprintf(stderr, "\rlab: [%s] players %d/%d, runs %ld/%ld, %.1f runs/s, %s %.0f s ", bar.c_str(), playersDone,
                 players, runsDone, runs, rate, final ? "took" : "left", final ? elapsed : left);
    if (final) std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

// Depends on neither policy nor balance, so player 3's run 5 has the same seed under each of them
// and the results can be compared pairwise. The player takes the bits from 12 up, so inputs stay
// distinct for runs up to 4095.
unsigned Sweep::runSeed(unsigned seed, int player, int run) {
    // splitmix64 over the three numbers: neighbouring players and runs get unrelated seeds.
    unsigned long long z = (static_cast<unsigned long long>(seed) << 32) ^ (static_cast<unsigned long long>(player) << 12) ^
                           static_cast<unsigned long long>(run);
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The remainder is 0 to 2147483645, so the seed is 1 to 2147483646: never zero, and within a
    // signed 32-bit int.
    return static_cast<unsigned>(z % 2147483646ULL) + 1;
}

std::string Sweep::balanceName(const std::string& path) {
    return path.empty() ? "as written" : std::filesystem::path(path).filename().string();
}

bool Sweep::run(const Options& o, std::vector<RunRecord>& records, std::string& error) {
    // Every balance file is read once here, so a bad one stops the sweep before anything plays.
    for (const std::string& balance : o.balances)
        if (!balance.empty() && !BalanceFile::check(balance, error)) return false;
    // A replay replays the game as shipped, which knows no balance files.
    for (const std::string& balance : o.balances)
        if (!balance.empty() && !o.replayDir.empty()) {
            error = "--replays plays the balance as written only (the game's --replay knows no balance file; --dumps keeps the end dumps)";
            return false;
        }
    // Shards count from 1 and players from 0: shard 2 of 3 takes players 1, 4, 7 and so on.
    // Players keep their numbers, hence their seeds, however the sweep is divided.
    std::vector<Job> jobs;
    for (Shopper::Policy policy : o.policies)
        for (const std::string& balance : o.balances)
            for (int player = 0; player < o.players; ++player)
                if (player % o.shards == o.shard - 1) jobs.push_back({policy, balance, player});
    const std::string temp = makeTempDir();
    if (temp.empty()) {
        error = "cannot make a temporary directory";
        return false;
    }
    for (const std::string& dir : {o.replayDir, o.dumpDir})
        if (!dir.empty()) std::filesystem::create_directories(dir);
    int workers = o.workers > 0 ? o.workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more workers than jobs, but at least one, since the dealing below steps by this number.
    workers = std::max(1, std::min<int>(workers, static_cast<int>(jobs.size())));
    int ticks[2];
    if (pipe(ticks) != 0) {
        error = "cannot make a pipe";
        return false;
    }
    std::vector<pid_t> pids;
    std::fflush(nullptr);
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            close(ticks[0]);
            // With 10 jobs and 4 workers, worker 1 plays jobs 1, 5 and 9. The split is fixed in
            // advance, so workers need no locking.
            for (size_t j = w; j < jobs.size(); j += workers) {
                std::ofstream out(temp + "/job-" + std::to_string(j) + ".csv");
                std::string why;
                if (!playPlayer(o, jobs[j], temp + "/player-" + std::to_string(j), out, ticks[1], why)) {
                    std::ofstream(temp + "/job-" + std::to_string(j) + ".error") << why << "\n";
                    _exit(1);
                }
                char done = 'p';
                if (write(ticks[1], &done, 1) != 1) {}
            }
            _exit(0);
        }
        pids.push_back(pid);
    }
    // The parent must give up its own write end, or the read loop below would never see the end of
    // the pipe.
    close(ticks[1]);
    const long totalRuns = static_cast<long>(jobs.size()) * o.runs;
    long runsDone = 0;
    int playersDone = 0;
    const double started = now();
    double shown = 0;
    char buffer[256];
    ssize_t n;
    while ((n = read(ticks[0], buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == 'r') ++runsDone;
            else ++playersDone;
        }
        // The live bar is drawn at most four times a second and only on a terminal; the closing
        // line appears in a redirected log too.
        if (o.progress && isatty(2) && now() - shown > 0.25) {
            showProgress(playersDone, static_cast<int>(jobs.size()), runsDone, totalRuns, started, false);
            shown = now();
        }
    }
    close(ticks[0]);
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (o.progress) showProgress(playersDone, static_cast<int>(jobs.size()), runsDone, totalRuns, started, true);
    records.clear();
    // Collecting by job index, not by finishing time, makes the order of the records independent
    // of the number of workers.
    for (size_t j = 0; j < jobs.size(); ++j) {
        std::ifstream failed(temp + "/job-" + std::to_string(j) + ".error");
        std::string line;
        if (std::getline(failed, line)) {
            error = line;
            return false;
        }
        std::ifstream in(temp + "/job-" + std::to_string(j) + ".csv");
        while (std::getline(in, line)) {
            RunRecord r;
            if (!RunRecord::fromCsv(line, r, error)) return false;
            records.push_back(r);
        }
    }
    // Tested after the error files, so that a specific reason wins; this covers a worker that
    // ended without leaving one.
    if (!ok) {
        error = "a worker failed (its data is kept in " + temp + ")";
        return false;
    }
    std::filesystem::remove_all(temp);
    return true;
}
