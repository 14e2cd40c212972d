/*
 * Gives a brick its picture and a body to match. The picture has to come first: the box takes its
 * size from it, and the shape file outline is scaled by it. The triangle and shape file builders
 * return a body or null, and generatePhyBody attaches the result.
 */
#include "run/field/bricks/ShapeBrick.h"

#include "content/tables/ResourceChannelUtil.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "run/field/bricks/BrickUtilStatics.h"
#include "run/field/bricks/MyBodyParser.h"

namespace {

constexpr eng::PhysicsMaterial kBrickMaterial{1, 1, 0};
constexpr float kCornerLabelDistance = 65;   // from the centre towards the right-angle corner

}  // namespace

void ShapeBrick::generateSpr() {
    spr = eng::Sprite::create(ResourceChannelUtil::getBrickTextureChannel(type, skinType));
    addChild(spr);
    bodySize = spr->getContentSize();
}

void ShapeBrick::generatePhyBody() {
    eng::PhysicsBody* shape = nullptr;
    switch (BrickUtilStatics::getPhysicsType(type)) {
        case BrickUtilStatics::kTriangleBody: shape = triangleBody(); break;
        case BrickUtilStatics::kShapeFileBody: shape = shapeFileBody(); break;
        default: break;
    }
    // Reached by the box types and also by a shape file that gave no body.
    if (!shape) shape = eng::PhysicsBody::createBox(bodySize, kBrickMaterial);
    attachBody(shape);
}

// Also moves the number, if the label exists by now. Type 13 has corner 3, (1, -1), and half is
// 80: the points are (80, -80), (-80, -80) and (80, 80). The label gets anchor (1, 0) at (65,
// -65), so longer numbers grow inwards from the corner.
eng::PhysicsBody* ShapeBrick::triangleBody() {
    const int k = BrickUtilStatics::getRightAngleCorner(type);
    const float half = BrickUtilStatics::getBoxSize(type).width / 2;
    const eng::Vec2 corner = BrickUtilStatics::getUnitCorner(k);
    if (label) {
        label->setAnchorPoint({0.5f + 0.5f * corner.x, 0.5f + 0.5f * corner.y});
        label->setPosition(corner * kCornerLabelDistance);
    }
    return eng::PhysicsBody::createPolygon(
        {corner * half, BrickUtilStatics::getUnitCorner(k + 1) * half, BrickUtilStatics::getUnitCorner(k - 1) * half},
        kBrickMaterial);
}

eng::PhysicsBody* ShapeBrick::shapeFileBody() {
    const std::vector<ShapePolygon>& polygons = MyBodyParser::getInstance()->shapeOf(
        ResourceChannelUtil::getBrickJsonChannel(type), ResourceChannelUtil::getBrickStr(type));
    return MyBodyParser::bodyFromPolygons(spr, polygons);
}
