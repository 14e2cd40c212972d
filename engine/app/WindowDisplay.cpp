#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/app/SceneScreenshot.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/Controls.h"
#include "engine/nodes/MenuFocus.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Letterbox.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
// A phone's page: its first screen comes before any finger has touched it.
EM_JS(int, pointerIsCoarse, (), { return window.matchMedia('(pointer: coarse)').matches ? 1 : 0; });
#endif

// Serves twice: as the limit SDL enforces on resizing and as the test that a stored size is
// usable.
constexpr int kMinimumWidth = 60, kMinimumHeight = 100;
constexpr float kStickDeadZone = 0.25f;     // a resting stick reads a little off centre

// The window's place in "usersettings.conf"; kNoPosition when it was never moved.
constexpr const char* kFullscreenKey = "windowFullscreen";
constexpr const char* kWidthKey = "windowWidth";
constexpr const char* kHeightKey = "windowHeight";
constexpr const char* kXKey = "windowX";
constexpr const char* kYKey = "windowY";
// Zero and negative coordinates are real places, for example on a monitor left of the primary one,
// so "never moved" needs a value no window reaches.
constexpr int kNoPosition = INT_MIN;

// Goes by the key's symbol, not its position, so A and D follow the keyboard layout. A key without
// a control gives nullopt and is ignored.
std::optional<Control> controlForKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: case SDLK_a: return Control::Left;
        case SDLK_RIGHT: case SDLK_d: return Control::Right;
        case SDLK_UP: return Control::Up;
        case SDLK_DOWN: return Control::Down;
        case SDLK_TAB: return (key.mod & KMOD_SHIFT) ? Control::Previous : Control::Next;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Control::Activate;
        case SDLK_ESCAPE: return Control::Back;
        case SDLK_F5: return Control::SaveReplay;
        default: return std::nullopt;
    }
}

std::optional<Control> controlForButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Control::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Control::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Control::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Control::Down;
        case SDL_CONTROLLER_BUTTON_A: return Control::Activate;
        case SDL_CONTROLLER_BUTTON_B: case SDL_CONTROLLER_BUTTON_START: return Control::Back;
        default: return std::nullopt;
    }
}

// The SDL window: the design area letterboxed in a resizable window, the mouse as the finger, the
// keyboard and game controllers (opened as they are plugged in) through Controls. F11 toggles
// fullscreen; size, place and fullscreen are kept in the settings store for the next start.
class WindowDisplay : public Display {
public:
    ~WindowDisplay() override {
        if (window_) SDL_DelEventWatch(&WindowDisplay::watchWindow, this);
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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

        int width = 0, height = 0, x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        rememberedPlace(width, height, x, y);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (SettingsStore::shared().getBool(kFullscreenKey, false)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags | SDL_WINDOW_OPENGL);
        if (!window_) {
            log(LogLevel::Warning, "no OpenGL window (%s); opening a plain one", SDL_GetError());
            window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
        }
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
        if (!options.icon.empty()) setIcon(options.icon);
        SDL_AddEventWatch(&WindowDisplay::watchWindow, this);
#ifdef __EMSCRIPTEN__
        if (pointerIsCoarse()) MenuFocus::shared().hideRingUntilKey();
#endif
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
        // Pads are a bonus: without the subsystem the keyboard and the mouse still play.
        padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!padsStarted_) log(LogLevel::Warning, "no game controllers: %s", SDL_GetError());

        // A windowed run is the one with a sound device.
        std::string audioError;
        if (!Audio::shared().useMixer(audioError)) log(LogLevel::Warning, "no sound: %s", audioError.c_str());
        return true;
    }

    bool pumpEvents(AppDelegate& delegate) override {
        delegate_ = &delegate;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT:
                    // The place is read here, in the frame, not as the event comes: by then the window
                    // manager's frame is known, so the corner kept is the frame's (see rememberPlace).
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
                        rememberPlace();
                    break;    // (the rest was taken as it came, by watchWindow)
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
                case SDL_FINGERDOWN: MenuFocus::shared().hideRingUntilKey(); break;   // (SDL also makes it the mouse)
                case SDL_KEYDOWN:
                case SDL_KEYUP: keyEvent(e.key); break;
                case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
                case SDL_CONTROLLERDEVICEREMOVED: closePad(e.cdevice.which); break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    if (auto control = controlForButton(e.cbutton.button)) queue(*control, e.type == SDL_CONTROLLERBUTTONDOWN);
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick(e.caxis.value / 32767.0f);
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
        const uint64_t start = SDL_GetPerformanceCounter();
        Director::shared().drawScene(*renderer_);
        renderer_->flush();
        const uint64_t drawn = SDL_GetPerformanceCounter();
        SDL_RenderPresent(sdlRenderer_);
        const double msPerTick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        times_ = {static_cast<double>(drawn - start) * msPerTick,
                  static_cast<double>(SDL_GetPerformanceCounter() - drawn) * msPerTick};
    }
    PresentTimes lastPresentTimes() const override { return times_; }

    bool screenshot(const std::string& path, std::string& error) override { return shots_.write(path, error); }
    bool isHeadless() const override { return false; }
    void alert(const std::string& title, const std::string& text) override {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_) != 0)
            log(LogLevel::Warning, "cannot show a message box: %s", SDL_GetError());
    }

private:
    static void queue(Control control, bool down) {
        if (down) Controls::shared().queueDown(control);
        else Controls::shared().queueUp(control);
    }

    void keyEvent(const SDL_KeyboardEvent& e) {
        if (e.repeat) return;       // a held key is one press
        bool down = e.type == SDL_KEYDOWN;
        if (e.keysym.sym == SDLK_F11) {
            // Switches on the press alone; the release also ends here and does nothing. The state
            // is read from the window, not from the stored setting.
            if (down) setFullscreen(!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP));
            return;
        }
        if (auto control = controlForKey(e.keysym)) queue(*control, down);
    }

    // The setting is stored only after SDL has switched, so a refused change does not carry over
    // to the next start.
    void setFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            log(LogLevel::Warning, "cannot %s fullscreen: %s", on ? "enter" : "leave", SDL_GetError());
            return;
        }
        SettingsStore::shared().setBool(kFullscreenKey, on);
    }

    // Takes a device index, which is valid only for opening and can shift as pads come and go; the
    // instance id stays with the pad while it is connected, so it is the key in pads_.
    void openPad(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
        if (!pad) {
            log(LogLevel::Warning, "cannot open game controller %d: %s", deviceIndex, SDL_GetError());
            return;
        }
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Opening a pad that is already open returns the same controller with one more reference;
        // closing it here gives that reference back and leaves the first one in pads_.
        if (pads_.count(id)) { SDL_GameControllerClose(pad); return; }
        pads_[id] = pad;
        log(LogLevel::Info, "game controller: %s", SDL_GameControllerName(pad));
    }

    // An id that was never opened, such as that of a joystick SDL has no controller mapping for,
    // is ignored.
    void closePad(SDL_JoystickID id) {
        auto it = pads_.find(id);
        if (it == pads_.end()) return;
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        stick(0);       // an unplugged stick stops moving
    }

    // Queues the axis only when its value changes. With the dead zone at 0.25, a raw 8191
    // (0.24998) counts as 0 and 8192 (0.25001) passes unchanged, so jitter around the centre
    // queues nothing after the first 0. All pads share the one stick_ value.
    void stick(float value) {
        if (std::fabs(value) < kStickDeadZone) value = 0;
        if (value == stick_) return;
        stick_ = value;
        Controls::shared().queueAxis(value);
    }

    // The size and place the window had when it was last closed, if they still fit a screen.
    static void rememberedPlace(int& width, int& height, int& x, int& y) {
        // Fills in the default first; stored values replace it only when they pass the tests
        // below.
        defaultSize(width, height);
        SettingsStore& settings = SettingsStore::shared();
        int w = settings.getInt(kWidthKey, 0), h = settings.getInt(kHeightKey, 0);
        // Width and height are taken together or not at all: a stored 50 × 800 fails on its width
        // and leaves the default. A missing setting reads as 0 and fails too.
        if (w >= kMinimumWidth && h >= kMinimumHeight) { width = w; height = h; }
        int px = settings.getInt(kXKey, kNoPosition), py = settings.getInt(kYKey, kNoPosition);
        if (px == kNoPosition || py == kNoPosition) return;
        // The top left corner must lie on a connected display. With a single 1920 × 1080 screen at
        // the origin, a corner at (2000, 100) saved on a second monitor matches nothing, so the
        // window opens centred instead of out of sight.
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            SDL_Point corner{px, py};
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
                x = px;
                y = py;
                return;
            }
        }
    }

    // The icon at the picture's own size (a large one stays sharp in a task bar); a missing or broken
    // picture leaves the system's icon, logged.
    void setIcon(const std::string& asset) {
        FileUtils& files = FileUtils::shared();
        std::string error;
        std::optional<std::vector<uint8_t>> bytes = files.readBytes(files.fullPathForAsset(asset), &error);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        if (!bytes || !decodeImage(*bytes, w, h, rgba, error)) {
            log(LogLevel::Warning, "window icon %s: %s", asset.c_str(), error.c_str());
            return;
        }
        if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32)) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }

    // Only a plain window's geometry is kept: fullscreen and maximised are states, not sizes.
    void rememberPlace() {
        if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GetWindowPosition(window_, &x, &y);
        // The position is the inside's, but a window is opened with its frame at the place asked for:
        // keeping the inside's place would move the window down and right by the frame each launch.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
            x -= left;
            y -= top;
        }
        SettingsStore& settings = SettingsStore::shared();
        settings.setInt(kWidthKey, w);
        settings.setInt(kHeightKey, h);
        settings.setInt(kXKey, x);
        settings.setInt(kYKey, y);
    }

    // Portrait, as tall as the usable screen allows with room for the title bar.
    static void defaultSize(int& width, int& height) {
        SDL_Rect usable;
        // Used when the usable area cannot be read; it gives a window of 621 × 1104, half the
        // design size.
        height = 1104;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            // Of the usable height, 48 is left for the title bar. A 1920 × 1040 area gives a
            // height of 992 and so a width of 558.
            height = std::max(kMinimumHeight, usable.h - 48);
            // Limits the height to what the screen's width allows at the design's proportions: in
            // a 1080 × 2400 area 2352 drops to 1920, which makes the window 1080 wide.
            height = std::min(height, int(usable.w * Director::kDesignSize.height / Director::kDesignSize.width));
        }
        width = std::max(kMinimumWidth, int(height * Director::kDesignSize.width / Director::kDesignSize.height));
    }

    // Mouse events come in window coordinates, so the fit uses the window size, not the pixel size
    // present() uses. Both have to fit the same design size, or touches would miss what is drawn.
    Vec2 toDesign(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return Letterbox::fit(float(w), float(h), Director::kDesignSize).toDesign({float(x), float(y)});
    }

    // Window events are taken the moment SDL hears of them, not at the next frame: a page hidden in a
    // browser runs no more frames, so its pause and its saves must happen inside the browser's event.
    static int watchWindow(void* self, SDL_Event* e) {
        auto* display = static_cast<WindowDisplay*>(self);
        if (e->type == SDL_WINDOWEVENT && display->delegate_) display->windowEvent(e->window, *display->delegate_);
        return 0;
    }

    void windowEvent(const SDL_WindowEvent& e, AppDelegate& delegate) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: Controls::shared().queueDown(Control::FocusLost); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (minimized_) break;
                minimized_ = true;
                // As a lost focus does: a run pauses, and is found paused on the return.
                Controls::shared().queueDown(Control::FocusLost);
                delegate.applicationDidEnterBackground();
                // What is on disk now is what a system that ends the game in the background keeps
                // (a page copies it to lasting storage).
                FileUtils::shared().committed();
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
    AppDelegate* delegate_ = nullptr;         // the game's, from the first frame on
    std::unique_ptr<SdlRenderer> renderer_;
    SceneScreenshot shots_;
    PresentTimes times_;
    bool videoStarted_ = false;
    // Whether a left press was seen and not yet released; motion and release events depend on it.
    bool mouseDown_ = false;
    bool minimized_ = false;
    bool padsStarted_ = false;
    // Open controllers by instance id, each holding one reference that closePad() or the
    // destructor gives back.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // The last value queued, after the dead zone.
    float stick_ = 0;
};

}  // namespace

// Returns null with the reason in `error` when the window cannot open; the half-opened display is
// then destroyed and cleans up after itself.
std::unique_ptr<Display> createWindowDisplay(const WindowOptions& options, std::string& error) {
    auto display = std::make_unique<WindowDisplay>();
    if (!display->open(options, error)) return nullptr;
    return display;
}

}  // namespace eng
