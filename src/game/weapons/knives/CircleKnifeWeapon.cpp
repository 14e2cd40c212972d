#include "game/weapons/knives/CircleKnifeWeapon.h"

#include "game/weapons/WeaponStickCheckBody.h"

// Its round tip touches whatever the body touches: every meeting is point first.
void CircleKnifeWeapon::updateeeType(float) { checkBody->setIsContact(true); }
