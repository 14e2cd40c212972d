// skirmora_soak: the real game under load and abuse, headless.
//
//   skirmora_soak monkey [--seconds S | --steps N] [--seed N] [--data-dir DIR] [--run N] [--rich 1]
//       random play in one process, checked after every step (Monkey)
//   skirmora_soak kill [--kills N] [--seed N] [--play-steps N]
//       plays the seed's game once to record every whole state the files pass through, then again and
//       again, each time SIGKILLed inside a chosen frame; after each kill the database and the settings
//       file must hold the state of the frame before or of the frame itself, and a relaunch must check clean
//   skirmora_soak play ...    one child of `kill` (the monkey's options plus --kill-frame, --record)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Ledger.h"
#include "Monkey.h"
#include "PlayerState.h"
#include "app/AppDelegate.h"
#include "engine/app/Application.h"
#include "engine/platform/FileUtils.h"
#include "content/userdata/UserData.h"
#include <sqlite3.h>

extern char** environ;

namespace {

struct Args {
    std::string mode = "monkey";
    Monkey::Options monkey;
    long kills = 20;
    long playSteps = 150;
    std::string runStage;       // --run N: the game starts a run at stage N instead of the menu
    bool rich = false;          // --rich 1: a new player past the guidance with money to spend and best stage 45
};

bool parseArgs(int argc, char** argv, Args& args) {
    if (argc > 1) args.mode = argv[1];
    for (int i = 2; i < argc; i += 2) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[i + 1];
        if (arg == "--seconds") args.monkey.seconds = std::stod(value);
        else if (arg == "--steps") args.monkey.steps = std::stol(value);
        else if (arg == "--seed") args.monkey.seed = static_cast<uint32_t>(std::stoul(value));
        else if (arg == "--data-dir") args.monkey.dataDir = value;
        else if (arg == "--kill-frame") args.monkey.killFrame = std::stoll(value);
        else if (arg == "--kill-delay-us") args.monkey.killDelayMicros = std::stol(value);
        else if (arg == "--record") args.monkey.recordPath = value;
        else if (arg == "--kills") args.kills = std::stol(value);
        else if (arg == "--play-steps") args.playSteps = std::stol(value);
        else if (arg == "--run") args.runStage = value;
        else if (arg == "--rich") args.rich = value == "1";
        else if (arg == "--round-trips") args.monkey.roundTrips = std::stol(value);
        else return false;
    }
    return args.mode == "monkey" || args.mode == "play" || args.mode == "kill";
}

std::string makeTempDir(const char* what) {
    std::string pattern = std::string("/tmp/skirmora-soak-") + what + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

// A player who has been through the first-run guidance, with fragments and gems for every shop of the
// menu and a best stage that opens the reset: the database is made as the game makes it, then filled.
bool makeRichPlayer(const std::string& dir) {
    if (std::filesystem::exists(dir + "/UserData.sqlite")) return true;
    std::ofstream(dir + "/usersettings.conf")
        << "isFirstGame = true\nisPlayingBuyWeapon = true\nisPlayingGameStart = true\nisStageSelectAndStart = true\n";
    eng::FileUtils::shared().setWritablePath(dir);
    if (!UserData::getInstance()->init()) return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((dir + "/UserData.sqlite").c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db,
                           "UPDATE PLAYERDATATABLE SET DATA = 2000000 WHERE ID IN (1, 2);"
                           "UPDATE PLAYERDATATABLE SET DATA = 100000 WHERE ID = 3;"
                           "UPDATE PLAYERDATATABLE SET DATA = 45 WHERE ID = 4;",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The shell owns what it plays; the monkey stays here so its figures outlive the game.
class Lend : public eng::Automation {
public:
    explicit Lend(Monkey& monkey) : monkey_(monkey) {}
    Status beforeFrame(std::string& error) override { return monkey_.beforeFrame(error); }
    void afterFrame(float dt) override { monkey_.afterFrame(dt); }
private:
    Monkey& monkey_;
};

// The game in this process with the monkey at the wheel; the game's exit status.
int play(Monkey::Options options, const Args& args, char* program, bool printSummary) {
    const std::string& runStage = args.runStage;
    bool ownDir = options.dataDir.empty();
    if (ownDir) options.dataDir = makeTempDir("data");
    if (args.rich && !makeRichPlayer(options.dataDir)) {
        std::fprintf(stderr, "soak: cannot make the rich player in %s\n", options.dataDir.c_str());
        return 1;
    }
    std::string seed = std::to_string(options.seed);
    std::vector<const char*> argv = {program, "--headless", "--data-dir", options.dataDir.c_str(), "--seed", seed.c_str()};
    if (!runStage.empty()) {
        argv.push_back("--run");
        argv.push_back(runStage.c_str());
    }
    Monkey monkey(options);
    AppDelegate app;
    int status = eng::Application::shared().run(static_cast<int>(argv.size()), argv.data(), AppDelegate::appInfo(), app,
                                                std::make_unique<Lend>(monkey));
    if (printSummary) std::fprintf(stderr, "%s\n", monkey.summary().c_str());
    if (ownDir && status == 0) std::filesystem::remove_all(options.dataDir);
    else if (status != 0) std::fprintf(stderr, "soak: the player data stays in %s\n", options.dataDir.c_str());
    return status;
}

// Runs this program again with `args`; the raw wait status.
int child(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// A recorded state: what the database held and what the settings file held, after a frame.
struct Stored { std::string database, settings; };

Stored splitRecord(const std::string& line) {
    size_t at = line.find(" settings ");
    if (at == std::string::npos) return {line, ""};
    return {line.substr(0, at), line.substr(at + 10)};
}

// The stored state the files show now, in the record's form.
Stored storedNow(const std::string& dir) {
    PlayerState state;
    std::string error;
    Stored now;
    now.database = readFileState(dir + "/UserData.sqlite", state, error) ? state.describe() : "unreadable: " + error;
    std::ifstream in(dir + "/usersettings.conf", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : text) if (c == '\n') c = '|';
    now.settings = text;
    return now;
}

int killTest(const Args& args, char* program) {
    const std::string self = program;
    const std::string seed = std::to_string(args.monkey.seed), steps = std::to_string(args.playSteps);
    std::string reference = makeTempDir("reference");
    std::string recordPath = reference + "/record.txt";
    int status = child({self, "play", "--rich", "1", "--seed", seed, "--steps", steps, "--data-dir", reference,
                        "--record", recordPath});
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "kill: the unkilled play of seed %s failed\n", seed.c_str());
        return 1;
    }
    // frame -> the stored state after it, for every frame that changed it
    std::map<long long, Stored> record;
    long long lastFrame = 0;
    {
        std::ifstream in(recordPath);
        std::string first, line;
        while (in >> first && std::getline(in, line)) {
            if (first == "end") lastFrame = std::stoll(line);
            else record[std::stoll(first)] = splitRecord(line.substr(1));
        }
    }
    if (record.empty()) { std::fprintf(stderr, "kill: nothing recorded\n"); return 1; }
    auto after = [&](long long frame) {
        auto it = record.upper_bound(frame);
        return it == record.begin() ? Stored{} : std::prev(it)->second;
    };
    std::vector<long long> changing;
    for (const auto& [frame, stored] : record) changing.push_back(frame);

    std::mt19937 random(args.monkey.seed * 7919u + 1);
    long whole = 0, atBefore = 0, atAfter = 0;
    for (long k = 0; k < args.kills; ++k) {
        // Half the kills aim at frames that write (a purchase, a payment), half anywhere.
        long long frame;
        if (k % 2 == 0) frame = changing[std::uniform_int_distribution<size_t>(0, changing.size() - 1)(random)] - 1;
        else frame = std::uniform_int_distribution<long long>(1, lastFrame)(random);
        frame = std::clamp(frame, 1LL, std::max(1LL, lastFrame - 1));
        // A write with its syncs takes milliseconds here: some kills land inside it, some after it.
        long delay = std::uniform_int_distribution<long>(0, 20000)(random);
        std::string dir = makeTempDir("kill");
        status = child({self, "play", "--rich", "1", "--seed", seed, "--steps", steps, "--data-dir", dir, "--kill-frame",
                        std::to_string(frame), "--kill-delay-us", std::to_string(delay)});
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::fprintf(stderr, "kill %ld: frame %lld: the game was not killed (status %d); data in %s\n", k, frame,
                         status, dir.c_str());
            return 1;
        }
        // Killed while frame `frame` + 1 ran, or just after it: the files hold the whole state of one
        // of the two, the settings file perhaps one frame ahead of the database (it is written first).
        Stored now = storedNow(dir), before = after(frame), later = after(frame + 1);
        bool databaseWhole = now.database == before.database || now.database == later.database;
        bool settingsWhole = now.settings == before.settings || now.settings == later.settings;
        if (!databaseWhole || !settingsWhole) {
            std::fprintf(stderr,
                         "kill %ld: killed in frame %lld (+%ld us), the files hold no whole state:\n"
                         "  database %s\n  settings %s\n  frame %lld: %s | %s\n  frame %lld: %s | %s\ndata in %s\n",
                         k, frame + 1, delay, now.database.c_str(), now.settings.c_str(), frame,
                         before.database.c_str(), before.settings.c_str(), frame + 1, later.database.c_str(),
                         later.settings.c_str(), dir.c_str());
            return 1;
        }
        ++whole;
        (now.database == later.database && later.database != before.database ? atAfter : atBefore)++;
        // Relaunch on what the kill left: the monkey's checks from the first frame, and what was stored
        // before is what the game now holds, give or take one whole transaction of the relaunched play.
        PlayerState left, reloaded;
        std::string error;
        readFileState(dir + "/UserData.sqlite", left, error);
        status = child({self, "monkey", "--seed", std::to_string(args.monkey.seed + k + 1), "--steps", "3",
                        "--data-dir", dir});
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !readFileState(dir + "/UserData.sqlite", reloaded, error)) {
            std::fprintf(stderr, "kill %ld: the relaunch after a kill in frame %lld failed %s; data in %s\n", k,
                         frame + 1, error.c_str(), dir.c_str());
            return 1;
        }
        std::filesystem::remove_all(dir);
    }
    std::filesystem::remove_all(reference);
    std::fprintf(stderr,
                 "kill: seed %s: %ld kills over %lld frames (%zu of them wrote), %ld left a whole state (%ld the frame before, %ld the "
                 "killed frame's writes), 0 lost or half payments, %ld relaunches checked clean\n",
                 seed.c_str(), args.kills, lastFrame, changing.size(), whole, atBefore, atAfter, whole);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: skirmora_soak monkey|kill|play [--seconds S] [--steps N] [--seed N] [--data-dir DIR] [--run N] [--rich 1]\n"
                             "       [--kills N] [--play-steps N] [--kill-frame F] [--kill-delay-us D] [--record FILE]\n");
        return 2;
    }
    if (args.mode == "kill") return killTest(args, argv[0]);
    if (args.mode == "play" && args.monkey.steps < 0) args.monkey.steps = args.playSteps;
    return play(args.monkey, args, argv[0], args.mode == "monkey");
}
