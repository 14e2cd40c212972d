// Font files, opened, laid out and rasterised the way labels use them (outline included).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput("font.ttf", data, size);
    eng::TextStyle style;
    style.fontPath = path;
    style.fontSize = 24;
    style.maxLineWidth = 200;
    for (float outline : {0.0f, 2.0f}) {
        style.outlineWidth = outline;
        eng::TextLayout layout;
        if (eng::layoutText("Ag 1,234\nWAVE \xe2\x80\xa8 x", style, layout)) eng::renderText(layout, style);
    }
    eng::forgetFont(path);
    eng::AutoreleasePool::shared().drain();   // the rendered tiles, as at the end of a frame
    return 0;
}
