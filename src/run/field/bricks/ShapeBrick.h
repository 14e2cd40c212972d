#pragma once
#include "run/field/bricks/Brick.h"

// The brick of every wave and every boss but the final one: the picture of its type and skin, and
// the body its type names (BrickUtilStatics): a box of the picture's size, a right triangle with the
// number in its right-angle corner, or the polygons of its shape file. A shape file that cannot be
// used gives the brick a box of its picture's size, so a run goes on.
class ShapeBrick : public Brick {
public:
    static ShapeBrick* create(int type, int skinType) { return createKind<ShapeBrick>(type, skinType); }

    const char* className() const override { return "ShapeBrick"; }

protected:
    friend class Brick;
    ShapeBrick() = default;

    void generateSpr() override;
    void generatePhyBody() override;

private:
    eng::PhysicsBody* triangleBody();
    eng::PhysicsBody* shapeFileBody();
};
