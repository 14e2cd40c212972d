#pragma once
#include <algorithm>

#include "engine/base/Geometry.h"

namespace eng {

// Shows the whole design area in an output of another shape ("show all"): one uniform scale,
// centred, with bars on the sides that do not fit. Output coordinates have y downward.
struct Letterbox {
    float scale = 1, offsetX = 0, offsetY = 0;
    float designWidth = 0, designHeight = 0;

    static Letterbox fit(float outputWidth, float outputHeight, Size design) {
        Letterbox box;
        box.designWidth = design.width;
        box.designHeight = design.height;
        if (outputWidth <= 0 || outputHeight <= 0 || design.width <= 0 || design.height <= 0) {
            box.scale = 0;
            return box;
        }
        box.scale = std::min(outputWidth / design.width, outputHeight / design.height);
        box.offsetX = (outputWidth - design.width * box.scale) / 2;
        box.offsetY = (outputHeight - design.height * box.scale) / 2;
        return box;
    }

    Vec2 toOutput(Vec2 design) const { return {offsetX + design.x * scale, offsetY + (designHeight - design.y) * scale}; }
    // An output point in design units; points in the bars map outside the design area.
    Vec2 toDesign(Vec2 output) const {
        if (scale <= 0) return {-1, -1};
        return {(output.x - offsetX) / scale, designHeight - (output.y - offsetY) / scale};
    }
};

}  // namespace eng
