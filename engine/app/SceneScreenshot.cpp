/*
 * Renders the director's scene off screen in software and saves it as a PNG.
 */
#include "engine/app/SceneScreenshot.h"

#include "engine/render/BatchRenderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Director.h"

namespace eng {

SceneScreenshot::SceneScreenshot() = default;
// Defined here, where SoftwareCanvas is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
SceneScreenshot::~SceneScreenshot() = default;

bool SceneScreenshot::write(const std::string& path, std::string& error) {
    if (!canvas_) {
        Size design = Director::kDesignSize;
        canvas_ = SoftwareCanvas::create(int(design.width), int(design.height), design, error);
        // canvas_ stays null after a failure, so the next call tries again.
        if (!canvas_) {
            error = "cannot draw \"" + path + "\": " + error;
            return false;
        }
    }
    canvas_->clear({0, 0, 0, 255});
    Director::shared().drawScene(canvas_->renderer());
    canvas_->finish();
    return canvas_->savePng(path, error);
}

}  // namespace eng
