#include "engine/app/Application.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/app/ReplaySession.h"
#include "engine/app/RequestPacer.h"
#include "engine/automation/SceneDump.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/input/Controls.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StateDump.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
constexpr double kWindowFrame = 1.0 / 60.0;
}

#ifdef __EMSCRIPTEN__
// A page hands a saved file to the browser as a download (its data directory is out of the player's reach).
EM_JS(void, downloadFromPage, (const char* path), {
    if (Module['downloadFile']) Module['downloadFile'](UTF8ToString(path));
});
// A page that sets Module.onFrame(frame, state) hears of every frame once it has run: its number and
// the dump's state object as JSON text. Tests and benchmarks watch the game through it (the bar's x
// against the frame a touch reached); the state is written only while someone listens.
EM_JS(int, pageWatchesFrames, (), { return Module['onFrame'] ? 1 : 0; });
EM_JS(void, frameToPage, (double frame, const char* state), {
    Module['onFrame'](frame, UTF8ToString(state));
});
#endif

Application::Application() = default;
Application::~Application() = default;

Application& Application::shared() {
    static Application app;
    return app;
}

int Application::run(int argc, const char* const* argv, AppInfo info, AppDelegate& delegate,
                     std::unique_ptr<Automation> automation) {
    AppInfo::install(std::move(info));
    const AppInfo& app = AppInfo::current();
    std::string error;
    if (!parseCommandLine(argc, argv, options_, error, app.options, automation != nullptr)) {
        log(LogLevel::Error, "%s", error.c_str());
        std::fputs(commandLineUsage(app).c_str(), stderr);
        return 2;
    }
    if (options_.help) {
        std::fputs(commandLineUsage(app).c_str(), stdout);
        return 0;
    }
    if (!options_.replay.empty()) {
        player_ = std::make_unique<ReplayPlayer>();
        if (!player_->load(options_.replay, error) || !applyReplayOptions(error)) {
            log(LogLevel::Error, "%s", error.c_str());
            return 2;
        }
        options_.seed = player_->replay().seed;
    }
    options_.seed = options_.seed.value_or(Random::kDefaultSeed);
    Random::shared().seed(*options_.seed);
    if (player_ && options_.dataDir.empty()) {
        // Played back in a directory of its own, removed at the end: a replay never touches a player's data.
        if (!makeScratchDirectory(error)) {
            log(LogLevel::Error, "%s", error.c_str());
            return 1;
        }
    }
    FileUtils::shared().setWritablePath(options_.dataDir);
    FileUtils::shared().setAssetRoot(options_.assetRoot);
    // Said once at start, so a copied or moved program shows which files it plays with.
    const std::string& assets = FileUtils::shared().getAssetRoot();
    if (!FileUtils::shared().isDirectoryExist(assets)) {
        log(LogLevel::Error, "%s\"%s\" is not a directory of assets", options_.assetRoot.empty() ? "" : "--assets: ",
            assets.c_str());
        return 1;
    }
    log(LogLevel::Info, "assets from %s", assets.c_str());
    if (player_ && !player_->restore(error)) {
        log(LogLevel::Error, "%s", error.c_str());
        removeScratchDirectory();
        return 2;
    }
    // Every windowed game keeps its replay (F5 saves it); headless only when asked to.
    if (!options_.record.empty() || !options_.headless) {
        recorder_ = std::make_unique<ReplayRecorder>();
        ReplayPlayer* player = player_.get();
        recorder_->start(*options_.seed, options_.programOptions,
                         player ? std::function<long long()>([player] { return player->second(); })
                                : std::function<long long()>(WallClock::systemEpochSeconds));
    }

    // Services that run every frame, paused or not: answers of the network, and the settings file
    // written before the next frame starts so a killed game loses nothing.
    // Keys and pads move a focus ring over the menus and press buttons as taps.
    MenuFocus::shared().install();
    Director::shared().addFrameStartHook([] {
        HttpClient::shared().poll();
        SettingsStore::shared().flushIfDirty();
    });
    int status = 0;
    if (!startLoop(delegate, std::move(automation), status)) {
        status = finish(status);
        releaseScenes();
        removeScratchDirectory();
        return status;
    }
#ifdef __EMSCRIPTEN__
    runInBrowser();
#endif
    while (step()) {
    }
    return endLoop();
}

// Puts the options stored in the replay over those of the command line, after checking that the
// program knows each name and that its parser, if it has one, accepts the value. It stops at the
// first problem with error set; options before it are already applied, so the caller must give up,
// as run does.
bool Application::applyReplayOptions(std::string& error) {
    const AppInfo& app = AppInfo::current();
    for (const auto& [name, value] : player_->replay().options) {
        const std::string& wanted = name;  // (clang 14 cannot capture a structured binding)
        auto own = std::find_if(app.options.begin(), app.options.end(), [&](const AppOption& o) { return o.name == wanted; });
        if (own == app.options.end()) {
            error = options_.replay + ": the replay was recorded with " + name + ", which " + app.name + " does not know";
            return false;
        }
        std::string problem = own->parse ? own->parse(value) : std::string();
        if (!problem.empty()) {
            error = options_.replay + ": " + name + ": " + problem;
            return false;
        }
        options_.programOptions[name] = value;
    }
    return true;
}

bool Application::makeScratchDirectory(std::string& error) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/" + AppInfo::current().name + "-replay-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so afterwards pattern is the path of the new
    // directory.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a directory to play the replay in (" + pattern + "): " + std::strerror(errno);
        return false;
    }
    // Remembered apart from dataDir, so that only a directory made here is ever deleted and never
    // one given on the command line.
    scratchDir_ = pattern;
    options_.dataDir = pattern;
    return true;
}

void Application::removeScratchDirectory() {
    if (scratchDir_.empty()) return;
    // The error code overload does not throw for file system errors, so a failed removal leaves
    // the exit status as it was.
    std::error_code ec;
    std::filesystem::remove_all(scratchDir_, ec);
    scratchDir_.clear();
}

std::string Application::saveReplay(std::string& error) {
    if (!recorder_) {
        error = "this game is not being recorded (--record FILE keeps a headless game's replay)";
        return "";
    }
    std::string dir = FileUtils::shared().getWritablePath() + "replays";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string path = dir + "/replay-" + stamp + "-" + std::to_string(recorder_->frames()) + ".txt";
    if (!recorder_->save(path, error)) return "";
    log(LogLevel::Info, "replay saved as %s", path.c_str());
#ifdef __EMSCRIPTEN__
    downloadFromPage(path.c_str());
#endif
    return path;
}

int Application::finish(int status) {
    // Keeps the first failure: a status of 2 from loop stays 2, and only 0 becomes 1. Later steps
    // still run after a failed one.
    auto fail = [&status](const std::string& error) {
        log(LogLevel::Error, "%s", error.c_str());
        if (!status) status = 1;
    };
    std::string error;
    if (!options_.dump.empty() && !writeDumpFile(options_.dump, error)) fail(error);
    if (recorder_) {
        recorder_->stop();
        if (!options_.record.empty() && !recorder_->save(options_.record, error)) fail(error);
    }
    if (player_) player_->stop();
    return status;
}

struct Application::Loop {
    AppDelegate* delegate = nullptr;
    std::unique_ptr<Automation> script;
    std::unique_ptr<Display> display;
    std::chrono::steady_clock::time_point last;
    RequestPacer pacer;
    int status = 0;
};

bool Application::startLoop(AppDelegate& delegate, std::unique_ptr<Automation> script, int& status) {
    ScriptRunner* scriptRunner = nullptr;     // set when --script gave one
    status = 0;
    if (!options_.script.empty()) {
        std::string readError;
        auto text = FileUtils::shared().readText(options_.script, &readError);
        if (!text) {
            if (readError.empty()) readError = "cannot read script \"" + options_.script + "\"";
            else readError = "script: " + readError;
            log(LogLevel::Error, "%s", readError.c_str());
            status = 2;
            return false;
        }
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!parseScript(*text, options_.script, commands, error)) {
            log(LogLevel::Error, "%s", error.c_str());
            status = 2;
            return false;
        }
        auto runner = std::make_unique<ScriptRunner>(std::move(commands), options_.script, options_.step);
        scriptRunner = runner.get();
        script = std::move(runner);
    }

    WindowOptions windowOptions;
    windowOptions.title = AppInfo::current().windowTitle;
#ifndef __EMSCRIPTEN__
    // (A page's icon is its own link; SDL has no window icon in a browser, so the picture is not read.)
    windowOptions.icon = AppInfo::current().windowIcon;
#endif
    delegate.initContextAttributes(windowOptions);
    std::unique_ptr<Display> display;
    if (options_.headless) {
        display = createHeadlessDisplay();
    } else {
        std::string error;
        display = createWindowDisplay(windowOptions, error);
        if (!display) {
            log(LogLevel::Error, "cannot open a window: %s (try --headless)", error.c_str());
            status = 1;
            return false;
        }
    }
    Display* shown = display.get();
    if (scriptRunner) {
        scriptRunner->setScreenshotter([shown](const std::string& path, std::string& error) {
            return shown->screenshot(path, error);
        });
    }

    if (!delegate.applicationDidFinishLaunching()) {
        const std::string reason = lastLoggedError();
        log(LogLevel::Error, "the program could not start");
        display->alert(AppInfo::current().windowTitle + " cannot start",
                       reason.empty() ? "The program could not start." : reason);
        status = 1;
        return false;
    }

    if (!options_.headless) Director::shared().setDrawHook([shown] { shown->present(); });
    loop_ = std::make_unique<Loop>();
    loop_->delegate = &delegate;
    loop_->script = std::move(script);
    loop_->display = std::move(display);
    loop_->last = std::chrono::steady_clock::now();
    return true;
}

bool Application::step() {
    using Clock = std::chrono::steady_clock;
    Loop& loop = *loop_;
    Director& director = Director::shared();
    if (director.hasEnded()) return false;
    // Headless, a frame waits for the network as RequestPacer says; where the loop must not block (a
    // browser's), it waits by running no frame this time.
    const bool paced = options_.headless && !player_;
#ifdef __EMSCRIPTEN__
    if (paced && !loop.pacer.readyFor(director.totalTime(), options_.step)) return true;
#endif
    if (!loop.display->pumpEvents(*loop.delegate)) return false;
    // A replay is the only input while it plays; the window's mouse and keys are let go.
    if (player_) {
        director.touchDispatcher().dropQueued();
        Controls::shared().dropQueued();
    }
    float dt = options_.step;
    if (!options_.headless) {
#ifndef __EMSCRIPTEN__
        // (A browser calls each step at its own animation frame.)
        auto frameEnd = loop.last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kWindowFrame));
        std::this_thread::sleep_until(frameEnd);
#endif
        auto now = Clock::now();
        // A stall (a dragged window, a debugger) must not become one giant step.
        dt = static_cast<float>(std::min(0.25, std::chrono::duration<double>(now - loop.last).count()));
        loop.last = now;
        // In the background no frame runs, and a script waits with the game.
        if (!director.isMainLoopRunning()) return true;
    }
    if (loop.script) {
        std::string error;
        Automation::Status s = loop.script->beforeFrame(error);
        if (s == Automation::Status::Failed) {
            log(LogLevel::Error, "%s", error.c_str());
            loop.status = 1;
            return false;
        }
        if (s == Automation::Status::Quit) return false;
        // A script that runs out ends a headless run; a window stays open for the player.
        if (s == Automation::Status::Finished) {
            loop.script.reset();
            if (options_.headless) return false;
        }
    }
    if (player_) {
        std::string error;
        ReplayPlayer::Step step = player_->beforeFrame(dt, error);
        if (step == ReplayPlayer::Step::Finished) return false;
        if (step == ReplayPlayer::Step::Diverged) {
            log(LogLevel::Error, "%s", error.c_str());
            loop.status = 1;
            return false;
        }
    } else if (paced) {
        loop.pacer.beforeFrame(director.totalTime(), dt);
    }
    if (recorder_) recorder_->beforeFrame();
    director.mainLoop(dt);
#ifdef __EMSCRIPTEN__
    if (pageWatchesFrames()) frameToPage(static_cast<double>(director.frameCount()), StateDump::json().c_str());
#endif
    if (recorder_) recorder_->afterFrame(dt);
    if (loop.script) loop.script->afterFrame(dt);
    return true;
}

int Application::endLoop() {
    Loop& loop = *loop_;
    Director::shared().setDrawHook(nullptr);      // the display goes with the loop
    int status = loop.status;
    if (!options_.screenshot.empty()) {
        std::string error;
        if (!loop.display->screenshot(options_.screenshot, error)) {
            log(LogLevel::Error, "%s", error.c_str());
            status = status ? status : 1;
        }
    }
    SettingsStore::shared().flush();
    loop_.reset();
    status = finish(status);
    releaseScenes();
    removeScratchDirectory();
    return status;
}

// The scenes and pictures go before the program does, however it ended: a launch that ends before its
// first frame has never drained the autorelease pool, whose references would be lost at exit.
void Application::releaseScenes() {
    Director::shared().reset();
    TextureCache::shared().removeAllTextures();
}

#ifdef __EMSCRIPTEN__
void Application::runInBrowser() {
    // Headless frames run back to back, yielding between them so the network's answers come in; a
    // window's run at the browser's animation frames.
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* app = static_cast<Application*>(self);
            if (app->step()) return;
            emscripten_cancel_main_loop();
            std::exit(app->endLoop());
        },
        this, 0, 0);
    if (options_.headless) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    // Back to the browser, keeping this stack (and the game's delegate on it) as it is.
    emscripten_unwind_to_js_event_loop();
}
#endif

}  // namespace eng
