#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/app/SceneScreenshot.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr int kMinimumWidth = 60, kMinimumHeight = 100;

// The SDL window: the design area letterboxed in a resizable window, the mouse as the finger.
class WindowDisplay : public Display {
public:
    ~WindowDisplay() override {
        renderer_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (!videoStarted_) return;
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const WindowOptions& options, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        videoStarted_ = true;
        // Without a display SDL falls back to drivers that draw nowhere: the game would run unseen.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy") {
            error = "no display (SDL offers only its \"" + driver + "\" video driver)";
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, options.redBits);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, options.greenBits);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, options.blueBits);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, options.alphaBits);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, options.stencilBits);

        int width = 0, height = 0;
        defaultSize(width, height);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL);
        if (!window_) {
            log(LogLevel::Warning, "no OpenGL window (%s); opening a plain one", SDL_GetError());
            window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, flags);
        }
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
        // No vsync: the shell paces frames at 60 per second; both together would halve the rate.
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer_) {
            log(LogLevel::Warning, "no accelerated renderer (%s); drawing in software", SDL_GetError());
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!sdlRenderer_) {
            error = SDL_GetError();
            return false;
        }
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
        SDL_DisableScreenSaver();

        // A windowed run is the one with a sound device.
        std::string audioError;
        if (!Audio::shared().useMixer(audioError)) log(LogLevel::Warning, "no sound: %s", audioError.c_str());
        return true;
    }

    bool pumpEvents(AppDelegate& delegate) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT: windowEvent(e.window, delegate); break;
                case SDL_MOUSEBUTTONDOWN:
                    // A press while one is still down means its release was lost (the window went away
                    // mid-drag); the dispatcher cancels that touch before this one begins.
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    mouseDown_ = true;
                    Director::shared().touchDispatcher().queueBegan(toDesign(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown_) Director::shared().touchDispatcher().queueMoved(toDesign(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                    mouseDown_ = false;
                    Director::shared().touchDispatcher().queueEnded(toDesign(e.button.x, e.button.y));
                    break;
                default: break;
            }
        }
        return true;
    }

    void present() override {
        if (minimized_) return;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
        SDL_RenderSetClipRect(sdlRenderer_, nullptr);
        SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
        SDL_RenderClear(sdlRenderer_);
        renderer_->setViewport(Letterbox::fit(float(w), float(h), Director::kDesignSize));
        Director::shared().drawScene(*renderer_);
        renderer_->flush();
        SDL_RenderPresent(sdlRenderer_);
    }

    bool screenshot(const std::string& path, std::string& error) override { return shots_.write(path, error); }
    bool isHeadless() const override { return false; }

private:
    // Portrait, as tall as the usable screen allows with room for the title bar.
    static void defaultSize(int& width, int& height) {
        SDL_Rect usable;
        height = 1104;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            height = std::max(kMinimumHeight, usable.h - 48);
            height = std::min(height, int(usable.w * Director::kDesignSize.height / Director::kDesignSize.width));
        }
        width = std::max(kMinimumWidth, int(height * Director::kDesignSize.width / Director::kDesignSize.height));
    }

    Vec2 toDesign(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return Letterbox::fit(float(w), float(h), Director::kDesignSize).toDesign({float(x), float(y)});
    }

    void windowEvent(const SDL_WindowEvent& e, AppDelegate& delegate) {
        switch (e.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (minimized_) break;
                minimized_ = true;
                delegate.applicationDidEnterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (!minimized_) break;
                minimized_ = false;
                delegate.applicationWillEnterForeground();
                break;
            default: break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SceneScreenshot shots_;
    bool videoStarted_ = false;
    bool mouseDown_ = false;
    bool minimized_ = false;
};

}  // namespace

std::unique_ptr<Display> createWindowDisplay(const WindowOptions& options, std::string& error) {
    auto display = std::make_unique<WindowDisplay>();
    if (!display->open(options, error)) return nullptr;
    return display;
}

}  // namespace eng
