#include "engine/app/Application.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/app/RequestPacer.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {
constexpr double kWindowFrame = 1.0 / 60.0;
}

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
    if (options_.seed) Random::shared().seed(*options_.seed);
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

    // Services that run every frame, paused or not: answers of the network, and the settings file
    // written before the next frame starts so a killed game loses nothing.
    Director::shared().addFrameStartHook([] {
        HttpClient::shared().poll();
        SettingsStore::shared().flushIfDirty();
    });
    return loop(delegate, std::move(automation));
}

int Application::loop(AppDelegate& delegate, std::unique_ptr<Automation> script) {
    ScriptRunner* scriptRunner = nullptr;     // set when --script gave one
    if (!options_.script.empty()) {
        std::string readError;
        auto text = FileUtils::shared().readText(options_.script, &readError);
        if (!text) {
            if (readError.empty()) readError = "cannot read script \"" + options_.script + "\"";
            else readError = "script: " + readError;
            log(LogLevel::Error, "%s", readError.c_str());
            return 2;
        }
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!parseScript(*text, options_.script, commands, error)) {
            log(LogLevel::Error, "%s", error.c_str());
            return 2;
        }
        auto runner = std::make_unique<ScriptRunner>(std::move(commands), options_.script, options_.step);
        scriptRunner = runner.get();
        script = std::move(runner);
    }

    WindowOptions windowOptions;
    windowOptions.title = AppInfo::current().windowTitle;
    delegate.initContextAttributes(windowOptions);
    std::unique_ptr<Display> display;
    if (options_.headless) {
        display = createHeadlessDisplay();
    } else {
        std::string error;
        display = createWindowDisplay(windowOptions, error);
        if (!display) {
            log(LogLevel::Error, "cannot open a window: %s (try --headless)", error.c_str());
            return 1;
        }
    }
    Display* shown = display.get();
    if (scriptRunner) {
        scriptRunner->setScreenshotter([shown](const std::string& path, std::string& error) {
            return shown->screenshot(path, error);
        });
    }

    if (!delegate.applicationDidFinishLaunching()) {
        log(LogLevel::Error, "the program could not start");
        return 1;
    }

    Director& director = Director::shared();
    if (!options_.headless) director.setDrawHook([shown] { shown->present(); });
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    RequestPacer pacer;
    int status = 0;
    while (!director.hasEnded()) {
        if (!display->pumpEvents(delegate)) break;
        float dt = options_.step;
        if (!options_.headless) {
            auto frameEnd = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kWindowFrame));
            std::this_thread::sleep_until(frameEnd);
            auto now = Clock::now();
            // A stall (a dragged window, a debugger) must not become one giant step.
            dt = static_cast<float>(std::min(0.25, std::chrono::duration<double>(now - last).count()));
            last = now;
            // In the background no frame runs, and a script waits with the game.
            if (!director.isMainLoopRunning()) continue;
        }
        if (script) {
            std::string error;
            Automation::Status s = script->beforeFrame(error);
            if (s == Automation::Status::Failed) {
                log(LogLevel::Error, "%s", error.c_str());
                status = 1;
                break;
            }
            if (s == Automation::Status::Quit) break;
            // A script that runs out ends a headless run; a window stays open for the player.
            if (s == Automation::Status::Finished) {
                script.reset();
                if (options_.headless) break;
            }
        }
        if (options_.headless) pacer.beforeFrame(director.totalTime(), dt);
        director.mainLoop(dt);
        if (script) script->afterFrame(dt);
    }
    director.setDrawHook(nullptr);      // the display goes when this returns

    if (!options_.screenshot.empty()) {
        std::string error;
        if (!display->screenshot(options_.screenshot, error)) {
            log(LogLevel::Error, "%s", error.c_str());
            status = status ? status : 1;
        }
    }
    SettingsStore::shared().flush();
    return status;
}

}  // namespace eng
