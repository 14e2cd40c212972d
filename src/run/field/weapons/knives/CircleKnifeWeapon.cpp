#include "run/field/weapons/knives/CircleKnifeWeapon.h"

#include "run/field/weapons/WeaponStickCheckBody.h"

// Its round tip touches whatever the body touches: every meeting is point first.
void CircleKnifeWeapon::updateeeType(float) { checkBody->setIsContact(true); }
