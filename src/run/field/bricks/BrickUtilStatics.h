#pragma once
#include "engine/base/Geometry.h"

// What each brick type (0-25) is made of. Types 0-15 are the waves' shapes, 16-25 the bosses;
// 26 is the final boss, which is none of these (a circle).
class BrickUtilStatics {
public:
    static constexpr int kBoxBody = 0;        // a box of the picture's size
    static constexpr int kTriangleBody = 1;   // a right triangle with legs of the box size
    static constexpr int kShapeFileBody = 2;  // polygons from the type's shape file

    static constexpr int kFirstBossType = 16;
    static constexpr int kLastBossType = 25;
    static constexpr int kSolarSystemType = 26;

    // kTriangleBody for 11-14, kShapeFileBody for 15-19 and 21-25, kBoxBody for the rest (20 included).
    static int getPhysicsType(int type);
    // (160, 160) for 0-3 and 11-14, (320, 160) for 4-6, (160, 320) for 7-9, (259, 160) for 10,
    // (153, 169) for 15, (0, 0) otherwise.
    static eng::Size getBoxSize(int type);
    // Of a triangle (11-14): the index 0-3 of its right-angle corner among the unit corners
    // (-1, -1), (-1, 1), (1, 1), (1, -1); -1 for every other type.
    static int getRightAngleCorner(int type);
    static eng::Vec2 getUnitCorner(int index);   // index taken mod 4, never negative
};
