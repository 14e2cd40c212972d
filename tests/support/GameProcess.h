#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

// One run of the real game binary with its output captured.
struct GameRun {
    int status = -1;   // exit status; -1 when the program did not exit normally
    int signal = 0;    // the signal that ended it, if one did
    std::string out;
    std::string err;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game the scenarios run: SKIRMORA_BINARY, or the program SKIRMORA_GAME_PROGRAM names (the web
// parity tests' stand-in, which runs the desktop and the wasm game side by side).
inline std::string scenarioGame() {
    const char* chosen = std::getenv("SKIRMORA_GAME_PROGRAM");
    return chosen && chosen[0] ? chosen : SKIRMORA_BINARY;
}

// Runs `program` (scenarioGame() by default) with `args`; stdout and stderr go through files in
// `logs`. `environment` changes the child's environment: "NAME=value" sets, a bare "NAME" unsets.
inline GameRun runGameBinary(std::vector<std::string> args, const TempDir& logs,
                             const std::vector<std::string>& environment = {},
                             const std::string& program = scenarioGame()) {
    const std::string out = logs.file("stdout.txt"), err = logs.file("stderr.txt");
    args.insert(args.begin(), program);
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& change : environment) {
            const size_t equals = change.find('=');
            if (equals == std::string::npos) unsetenv(change.c_str());
            else setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
        }
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(outFd, 1);
        dup2(errFd, 2);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        dprintf(2, "cannot run %s: %s\n", argv[0], strerror(errno));
        _exit(127);
    }
    GameRun run;
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid) {
        if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
        if (WIFSIGNALED(wstatus)) run.signal = WTERMSIG(wstatus);
    }
    run.out = readWholeFile(out);
    run.err = readWholeFile(err);
    return run;
}

// The lines of a run's log that report a missing or unreadable asset: each one fails a scenario.
inline std::vector<std::string> assetProblems(const std::string& log) {
    static const char* const kinds[] = {"missing picture", "missing sound", "missing font",
                                        "corrupt picture", "corrupt sound", "corrupt font"};
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(start, end - start);
        for (const char* kind : kinds)
            if (line.find(kind) != std::string::npos) { lines.push_back(line); break; }
        start = end + 1;
    }
    return lines;
}

// Writes `text` to `name` in `dir` and returns the path.
inline std::string writeTextFile(const TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name), std::ios::binary) << text;
    return dir.file(name);
}

// A --config file for scenarios that are not about the network: the maker's servers on a loopback
// port that refuses at once, and a country that needs no consent, so no launch waits for a time-out
// and the splash hands over in the frame after its 6 s plus its 1 s.
inline std::string writeOfflineConfig(const TempDir& dir) {
    const std::string base = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
    return writeTextFile(dir, "offline.conf",
                         "policy_url = " + base + "/v3/privacyPolicy/\npolicy_url_dev = " + base +
                             "/v3/privacyPolicy/\nlog_server_url = " + base + "\nhost_country_code = US\n");
}
