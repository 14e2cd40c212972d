/*
 * Runs an Xvfb server, and openbox on it when asked, as child processes of the test. start() looks
 * for a display number whose socket is absent, spawns the server, waits for that socket to appear
 * and only then sets DISPLAY, which openbox and the test's later children inherit. Windows must
 * therefore be opened after start() returns true. stop(), which the destructor also runs, ends and
 * reaps both children by the pids start() stored.
 */
#pragma once
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

inline bool onPath(const char* program) {
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The output of a shell command (xdotool's answers).
inline std::string runCommand(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    return out;
}

// A private X server for the test (1024 × 768 unless told), optionally with a window manager, gone
// with it. With a frame-buffer directory its screen is readable there as an XWD file ("Xvfb_screen0"),
// so a test sees what the window really shows.
class VirtualScreen {
public:
    bool start(bool windowManager = false, const std::string& size = "1024x768x24", const std::string& fbDir = "") {
        // The pid spreads test processes that run side by side over displays 40 to 89: pid 1234
        // gives 1234 % 50 = 34, so its search begins at :74. It may climb as far as :139.
        for (int n = 40 + getpid() % 50; n < 140 && pid_ <= 0; ++n) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
            display_ = ":" + std::to_string(n);
            std::vector<std::string> args{"Xvfb", display_, "-screen", "0", size, "-nolisten", "tcp"};
            if (!fbDir.empty()) args.insert(args.end(), {"-fbdir", fbDir});
            pid_ = spawn(args);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline) {
                if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // No socket after ten seconds counts as a failed start. stop() puts pid_ back to 0,
            // which the loop condition needs before it tries the next number.
            if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) { stop(); continue; }
            setenv("DISPLAY", display_.c_str(), 1);
            if (windowManager) {
                wm_ = spawn({"openbox", "--sm-disable"});
                std::this_thread::sleep_for(std::chrono::milliseconds(500));   // it takes the screen over
            }
            return true;
        }
        return false;
    }
    void stop() {
        // The window manager is a client of the server, so it is ended first.
        for (pid_t* pid : {&wm_, &pid_}) {
            if (*pid <= 0) continue;
            kill(*pid, SIGTERM);
            waitpid(*pid, nullptr, 0);
            *pid = 0;
        }
    }
    ~VirtualScreen() { stop(); }
    const std::string& display() const { return display_; }

private:
    static pid_t spawn(std::vector<std::string> args) {
        pid_t pid = fork();
        if (pid == 0) {
            freopen("/dev/null", "w", stderr);
            freopen("/dev/null", "w", stdout);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            // Reached only when execvp fails; _exit keeps the child from running the exit handlers
            // it inherited from the test.
            _exit(127);
        }
        return pid;
    }

    pid_t pid_ = 0, wm_ = 0;
    std::string display_;
};
