#include "run/field/weapons/shurikens/ThunderShurikenWeapon.h"

#include "run/field/bricks/Brick.h"
#include "run/field/weapons/WeaponSkillUtils.h"

namespace {

constexpr WeaponSkillUtils::ThunderLook kLook{{73, 255, 249}, "effect/thundershuriken/"};

}  // namespace

// With the hit brick alone on the field there is nothing to strike.
void ThunderShurikenWeapon::runBoundEffect(Brick* brick) {
    for (Brick* target : WeaponSkillUtils::pickOtherBricks(brick, 1))
        WeaponSkillUtils::thunderEffect(this, brick->getPosition(), target, 0, kLook);
}
