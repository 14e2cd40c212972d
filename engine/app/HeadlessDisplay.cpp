#include "engine/app/AppDelegate.h"
#include "engine/app/Display.h"
#include "engine/app/SceneScreenshot.h"

namespace eng {

namespace {

// No window, no events, nothing drawn per frame; screenshots are drawn on request in software.
class HeadlessDisplay : public Display {
public:
    bool pumpEvents(AppDelegate&) override { return true; }
    void present() override {}
    bool screenshot(const std::string& path, std::string& error) override { return shots_.write(path, error); }
    bool isHeadless() const override { return true; }
    void alert(const std::string&, const std::string&) override {}

private:
    SceneScreenshot shots_;
};

}  // namespace

std::unique_ptr<Display> createHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace eng
