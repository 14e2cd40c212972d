#pragma once
#include <memory>
#include <string>

namespace eng {

class SoftwareCanvas;

// Draws the director's current frame into a design-size (1242 × 2208) RGBA picture with SDL's
// software renderer and writes it as a PNG; needs no window. Keeps its canvas (and the textures
// uploaded to it) for the next shot.
class SceneScreenshot {
public:
    SceneScreenshot();
    ~SceneScreenshot();
    bool write(const std::string& path, std::string& error);     // false with a message naming the path

private:
    std::unique_ptr<SoftwareCanvas> canvas_;
};

}  // namespace eng
