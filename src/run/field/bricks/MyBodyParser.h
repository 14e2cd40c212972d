#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "content/SingleTon.h"

namespace eng {
class Node;
class PhysicsBody;
}

// One convex piece of a brick's outline as its shape file gives it: points in units of the picture's
// width, measured from the picture's lower-left corner, in the file's order.
using ShapePolygon = std::vector<eng::Vec2>;

// Reads the brick shape files, the polygon export of a physics body editor:
//     {"rigidBodies": [{"name": "boss_0", "origin": {"x": 0, "y": 0},
//                       "polygons": [[{"x": 0.1, "y": 0.2}, ...], ...]}, ...]}
// Other members are ignored. Every value is checked before it is read, so any bytes at all give
// either polygons or an error. Outlines are kept once read, so a file is read and reported once.
class MyBodyParser : public SingleTon<MyBodyParser> {
public:
    // The polygons of the first body named `name` in the bytes of a shape file. Polygons of fewer
    // than three points or with a point that is not a pair of finite numbers are left out. Empty,
    // with the reason in *error, when the bytes are not JSON, name no such body or give it no polygon.
    static std::vector<ShapePolygon> readPolygons(const char* data, size_t size, const std::string& name,
                                                  std::string* error);

    // The outline of body `name` in the shape file at asset path `path`, read on first use. A file
    // that is missing, unreadable or names no polygon for the body is logged once, naming the file,
    // and gives an empty outline.
    const std::vector<ShapePolygon>& shapeOf(const std::string& path, const std::string& name);

    // A static-ready body of the polygons, placed for `node` (a sprite): the file's lower-left corner
    // sits at the node's lower-left corner, both axes scaled by the node's width, each polygon's
    // points in reverse file order, default material. Null when no polygon gives a shape.
    static eng::PhysicsBody* bodyFromPolygons(const eng::Node* node, const std::vector<ShapePolygon>& polygons);

private:
    friend class SingleTon<MyBodyParser>;
    MyBodyParser() = default;

    std::map<std::pair<std::string, std::string>, std::vector<ShapePolygon>> shapes;  // by full path and body
};
