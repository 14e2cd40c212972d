/*
 * Answers what a brick type is made of from one constant table. The lookups by type go through
 * kind(), which turns a number outside the table into a box body of size zero, so a bad type
 * cannot read past the end. Corners are stored apart as unit vectors, and a triangle row holds
 * just the index of its right angle; the other two corners are its neighbours in that list.
 */
#include "run/field/bricks/BrickUtilStatics.h"

namespace {

struct BrickKind {
    int physicsType;
    eng::Size boxSize;
    int rightAngleCorner;   // triangles only
};

constexpr int kBox = BrickUtilStatics::kBoxBody;
constexpr int kTriangle = BrickUtilStatics::kTriangleBody;
constexpr int kFile = BrickUtilStatics::kShapeFileBody;
constexpr eng::Size kSquare{160, 160};
constexpr eng::Size kNone{0, 0};

// The row's position is the type number, so a row put in the middle would renumber those after it.
constexpr BrickKind kKinds[] = {
    {kBox, kSquare, -1}, {kBox, kSquare, -1}, {kBox, kSquare, -1}, {kBox, kSquare, -1},   // 0-3 boxes
    {kBox, {320, 160}, -1}, {kBox, {320, 160}, -1}, {kBox, {320, 160}, -1},               // 4-6 wide
    {kBox, {160, 320}, -1}, {kBox, {160, 320}, -1}, {kBox, {160, 320}, -1},               // 7-9 tall
    {kBox, {259, 160}, -1},                                                                // 10 the odd box
    // 11-14: the right angle at the lower left, upper left, lower right, upper right.
    {kTriangle, kSquare, 0}, {kTriangle, kSquare, 1}, {kTriangle, kSquare, 3}, {kTriangle, kSquare, 2},
    {kFile, {153, 169}, -1},                                                               // 15 the odd triangle
    // 16-25 bosses; boss 20 is a plain box.
    {kFile, kNone, -1}, {kFile, kNone, -1}, {kFile, kNone, -1}, {kFile, kNone, -1}, {kBox, kNone, -1},
    {kFile, kNone, -1}, {kFile, kNone, -1}, {kFile, kNone, -1}, {kFile, kNone, -1}, {kFile, kNone, -1},
};
constexpr int kKindCnt = sizeof(kKinds) / sizeof(kKinds[0]);
constexpr BrickKind kUnknown{kBox, kNone, -1};

const BrickKind& kind(int type) { return (type >= 0 && type < kKindCnt) ? kKinds[type] : kUnknown; }

// Clockwise from the lower left: neighbouring indices share an edge of the square.
constexpr eng::Vec2 kUnitCorners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

}  // namespace

int BrickUtilStatics::getPhysicsType(int type) { return kind(type).physicsType; }

eng::Size BrickUtilStatics::getBoxSize(int type) { return kind(type).boxSize; }

int BrickUtilStatics::getRightAngleCorner(int type) { return kind(type).rightAngleCorner; }

// The remainder of a negative number is negative in C++, hence the added 4: index -1 gives -1 + 4
// = 3, index 4 gives 0.
eng::Vec2 BrickUtilStatics::getUnitCorner(int index) { return kUnitCorners[((index % 4) + 4) % 4]; }
