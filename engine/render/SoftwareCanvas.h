#pragma once
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {

class Renderer;

// An offscreen RGBA picture drawn by SDL's software renderer; needs no window or video driver.
// Headless screenshots and pixel tests draw here. The design area is shown whole ("show all"),
// centred; at equal proportions one design unit is width / design width pixels.
class SoftwareCanvas {
public:
    static std::unique_ptr<SoftwareCanvas> create(int width, int height, Size designSize, std::string& error);
    ~SoftwareCanvas();

    void clear(Color4B color);
    Renderer& renderer();                   // draw into this, then finish()
    void finish();                          // submits what is pending

    int width() const;
    int height() const;
    Color4B pixel(int x, int y) const;      // image coordinates: x from the left, y from the top
    bool savePng(const std::string& path, std::string& error) const;

private:
    struct Impl;
    explicit SoftwareCanvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
