#pragma once
#include "Canvas.h"

#include <vector>

// The outlines of the bricks read from shape files, as convex polygons in picture pixels (y down).
// The painters draw these very polygons, so a shape file follows its picture exactly.
namespace gen {

using Polygon = std::vector<art::Pt>;

// Picture size of brick `type` (15-25) and its convex pieces; empty for a type without a shape file.
std::vector<Polygon> brickPolygons(int type, int& w, int& h);

// The shape file of `type`: {"rigidBodies": [{"name", "origin", "polygons"}]}, points in units of the
// picture's width from its lower-left corner.
std::string shapeFileJson(int type, const char* name);

}  // namespace gen
