// The brick shape-file reader against any bytes: it must answer with polygons or an error, never
// crash, hang or read outside the input. The read outline is checked as the game would use it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "run/field/bricks/MyBodyParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const std::vector<ShapePolygon> polygons =
        MyBodyParser::readPolygons(reinterpret_cast<const char*>(data), size, "boss_0", &error);
    if (polygons.empty() == error.empty()) std::abort();     // exactly one of the two answers
    for (const ShapePolygon& polygon : polygons) {
        if (polygon.size() < 3) std::abort();
        for (const eng::Vec2& p : polygon)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    }
    return 0;
}
