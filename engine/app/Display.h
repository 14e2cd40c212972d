#pragma once
#include <memory>
#include <string>

namespace eng {

class AppDelegate;

// Where frames go: a desktop window, or nothing at all when headless. The application shell owns one.
class Display {
public:
    virtual ~Display() = default;

    // Handles pending window events: mouse press/drag/release become queued touches in design units,
    // minimise and restore call the delegate's background and foreground hooks. False once the user
    // closed the window.
    virtual bool pumpEvents(AppDelegate& delegate) = 0;
    // Draws the director's current frame and shows it.
    virtual void present() = 0;
    // Writes the current frame as a PNG of the design size; false with a message naming the path.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    virtual bool isHeadless() const = 0;
    // Tells the person at the screen why the program stops, and waits until they have read it; a
    // display with no window has no one to tell (the log already holds the reason).
    virtual void alert(const std::string& title, const std::string& text) = 0;
};

struct WindowOptions {
    std::string title;              // the shell sets AppInfo::windowTitle
    std::string icon;               // and AppInfo::windowIcon
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// A display with no window; screenshots render in software.
std::unique_ptr<Display> createHeadlessDisplay();
// The SDL window; null with a message in `error` when no window can be opened.
std::unique_ptr<Display> createWindowDisplay(const WindowOptions& options, std::string& error);

}  // namespace eng
